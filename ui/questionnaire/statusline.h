#pragma once

#include <QWidget>

// The questionnaire's status line: on the left what the session came from
// and the file it writes, shortened in the middle when the window is narrow
// (the whole text is its tooltip); on the right how far the session is. A
// notice (why an action was refused) takes the left side until the next key
// or click in the window.
class StatusLine : public QWidget
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);

    void setFileText(const QString &text);
    QString fileText() const { return file_; }
    void setProgressText(const QString &text);
    QString progressText() const { return progress_; }
    void setNotice(const QString &text);
    QString notice() const { return notice_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retell();

    QString file_;
    QString progress_;
    QString notice_;
};
