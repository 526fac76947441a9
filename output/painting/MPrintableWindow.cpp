// MPrintable's services that open windows or write the service's pictures.
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QThread>
#include <QVBoxLayout>

#include "math/expression/MExpression.h"
#include "output/painting/MPrintable.h"
#include "ui/views/MPrintableWidget.h"
#include "services/MPellamImage.h"

void MPrintable::showInNewWindow(int zoom, bool modal, CString const& title)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app) || QThread::currentThread() != app->thread())
        return;
    auto* group = new MPrintableWidgetGroup(nullptr);
    MPrintableWidget* widget = group->getPrintableWidget();
    widget->enableUserDrag(true);
    widget->enableUserZoom(true);
    widget->enableUserBoundingBox(true);
    widget->setZoom(zoom);
    widget->setObject(this);
    group->resize(group->sizeHint());
    if (modal) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(group);
        if (!title.IsEmpty())
            dialog.setWindowTitle(QString::fromUtf8(title.data()));
        dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
        dialog.exec();
    } else {
        group->setAttribute(Qt::WA_DeleteOnClose);
        group->show();
    }
}

QByteArray MPrintable::svgBytes()
{
    return MPellamImage::drawSVG(*this);
}

void MPrintable::replaceFractionsOfRealNumbersWithDecimals()
{
    for (MExpression* e : collectExpressions()) {
        if (!e || !e->isFractionOfRealNumbers())
            continue;
        double value = 0;
        if (e->asDecimal(value, 0, 0))
            *e = MExpression(value);
    }
}
