#include "errorbox.h"

#include <QMessageBox>
#include <QWidget>

#include <exception>

void reportingErrors(QWidget *window, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        QMessageBox::critical(window, window->windowTitle(), QString::fromUtf8(e.what()));
    }
}
