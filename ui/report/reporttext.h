#pragma once

#include <QCoreApplication>

// The context in which the report's texts are translated: the report is
// made of free functions, which lupdate can only place through a class.
class ReportText
{
    Q_DECLARE_TR_FUNCTIONS(ReportText)
};
