// "Proxy Settings": no proxy, the system's, or a custom one. OK stores the
// settings group "Proxy" (the password in the credential store) and applies
// the choice to the program's network access.
#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QSpinBox;

class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    explicit MConfigureProxy(QWidget* parent = nullptr);
    ~MConfigureProxy() override;

    void accept() override;

    QButtonGroup* m_choice;
    QComboBox* m_type;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;

private:
    void updateEnabled();
};
