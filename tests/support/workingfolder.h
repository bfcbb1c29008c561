#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder that is the current folder for as long as the
// object lives; the previous current folder comes back afterwards. Files the
// windows create under bare names land here and vanish with it.
class WorkingFolder
{
public:
    WorkingFolder() : previous_(QDir::currentPath())
    {
        if (folder_.isValid())
            QDir::setCurrent(folder_.path());
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

private:
    QString previous_;
    QTemporaryDir folder_;
};
