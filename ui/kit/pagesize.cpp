/*
 * Letter only for the US imperial measurement system; the UK imperial system and metric locales
 * get A4.
 */
#include "ui/kit/pagesize.h"

#include <QLocale>

QPageSize pageSizeOfLocale()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}
