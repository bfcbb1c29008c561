#pragma once

#include <QPageSize>

// The paper of the system's locale for every page the program writes:
// Letter where the locale measures in inches (the United States and the
// places that follow them), A4 elsewhere.
QPageSize pageSizeOfLocale();
