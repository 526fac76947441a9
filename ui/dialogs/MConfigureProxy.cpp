#include "ui/dialogs/MConfigureProxy.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/MGlobalObject.h"
#include "app/ProxySettings.h"
#include "ui/views/DvButtonBox.h"

namespace {
enum Choice { NoProxy = 0, SystemProxy = 1, CustomProxy = 2 };
}

MConfigureProxy::MConfigureProxy(QWidget* parent)
    : QDialog(parent), m_choice(new QButtonGroup(this)), m_type(new QComboBox(this)), m_host(new QLineEdit(this)),
      m_port(new QSpinBox(this)), m_user(new QLineEdit(this)), m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("MConfigureProxy"));
    setWindowTitle(tr("Proxy Settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* column = new QVBoxLayout(this);
    QString const captions[3] = {tr("No proxy"), tr("Use the system's proxy settings"), tr("Custom proxy:")};
    char const* const names[3] = {"noProxy", "systemProxy", "customProxy"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(captions[i], this);
        radio->setObjectName(QLatin1String(names[i]));
        m_choice->addButton(radio, i);
        column->addWidget(radio);
    }
    auto* form = new QFormLayout;
    form->setContentsMargins(20, 0, 0, 0);
    m_type->setObjectName(QStringLiteral("proxyType"));
    m_type->addItems({QStringLiteral("SOCKS5"), QStringLiteral("HTTP")});
    m_host->setObjectName(QStringLiteral("hostName"));
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setRange(0, 65535);
    m_user->setObjectName(QStringLiteral("userName"));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Type:"), m_type);
    form->addRow(tr("Host:"), m_host);
    form->addRow(tr("Port:"), m_port);
    form->addRow(tr("User name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    column->addLayout(form);
    dvAddOkCancelBox(this, column);

    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    int const choice = settings.value(QStringLiteral("ProxyChoice"), SystemProxy).toInt();
    if (QAbstractButton* button = m_choice->button(choice))
        button->setChecked(true);
    bool const custom = settings.contains(QStringLiteral("HostName"));
    settings.endGroup();
    if (custom) {
        QNetworkProxy const proxy = loadCustomProxy();
        m_type->setCurrentIndex(proxy.type() == QNetworkProxy::HttpProxy ? 1 : 0);
        m_host->setText(proxy.hostName());
        m_port->setValue(proxy.port());
        m_user->setText(proxy.user());
        m_password->setText(proxy.password());
    }
    connect(m_choice, &QButtonGroup::idToggled, this, [this] { updateEnabled(); });
    updateEnabled();
}

MConfigureProxy::~MConfigureProxy() = default;

void MConfigureProxy::updateEnabled()
{
    bool const custom = m_choice->checkedId() == CustomProxy;
    for (QWidget* w : {static_cast<QWidget*>(m_type), static_cast<QWidget*>(m_host), static_cast<QWidget*>(m_port),
                       static_cast<QWidget*>(m_user), static_cast<QWidget*>(m_password)})
        w->setEnabled(custom);
}

void MConfigureProxy::accept()
{
    int const choice = m_choice->checkedId();
    if (choice == CustomProxy && m_host->text().trimmed().isEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("Please enter the host name of the proxy."));
        return;
    }
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Proxy"));
        settings.setValue(QStringLiteral("ProxyChoice"), choice < 0 ? SystemProxy : choice);
        if (choice == CustomProxy) {
            settings.setValue(QStringLiteral("HostName"), m_host->text().trimmed());
            settings.setValue(QStringLiteral("Port"), m_port->value());
            settings.setValue(QStringLiteral("Type"), m_type->currentIndex());
            settings.setValue(QStringLiteral("UserName"), m_user->text());
        }
    }
    // The password never goes into the settings file.
    if (choice == CustomProxy && !storeCustomProxyPassword(m_password->text()))
        QMessageBox::warning(this, windowTitle(),
                             tr("The password could not be kept in the system's credential store."));
    g.setProxy();
    QDialog::accept();
}
