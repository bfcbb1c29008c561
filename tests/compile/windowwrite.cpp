// Must not compile: a window that writes to the Session it shows. The
// questionnaire holds its session const and changes it through its answer
// steps alone; even with a writable reference in hand, a window finds the
// session's data private. The test that builds this file passes only when
// the compiler refuses the assignment for that reason.

#include "model/session.h"
#include "ui/questionnaire/questionnairewindow.h"

void renameCarBehindTheSteps(kelvra::Session &session)
{
    session.carName_[1] = "Renamed";
}
