#include "ui/report/reportcontent.h"

#include "model/numbers.h"
#include "model/scores.h"
#include "model/session.h"
#include "model/textfields.h"
#include "ui/report/report.h"

#include <QStringList>

#include <algorithm>
#include <string>

namespace {

constexpr int kUprightCars = 8;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The same escaping as every other HTML table of the program.
QString escaped(const QString &text)
{
    return QString::fromStdString(kelvra::HtmlEscaped(text.toStdString()));
}

QString figure(double value, const char *picture, const QString &separator)
{
    return QString::fromStdString(kelvra::FormatPicture(value, picture, separator.toStdString()));
}

QString score(double value, const QString &separator)
{
    return figure(value, "##0.00", separator);
}

QString interval(const kelvra::Interval &ci, const QString &separator)
{
    if (!ci.known())
        return QStringLiteral("–");
    // Kept on one line: a table cell breaks at ordinary blanks.
    return score(ci.low, separator) + QStringLiteral("\u00a0–\u00a0") + score(ci.high, separator);
}

QString probability(double p, const QString &separator)
{
    if (p < 0.0001)
        return QStringLiteral("< ") + figure(0.0001, "0.0000", separator);
    return figure(p, "0.0000", separator);
}

// A car's name as a reader knows it: without the blanks around it, or its
// number when it was left blank.
QString carName(const kelvra::Session &session, int car)
{
    const QString name = fromUtf8(kelvra::WithoutBlanksAround(session.carName[car]));
    return name.isEmpty() ? QStringLiteral("Car %1").arg(car) : name;
}

// A table whose first row is its heading, repeated on every page it spans.
// Columns are set to the left where leftColumns has an 'l' at their place,
// to the right (figures) elsewhere.
class Table
{
public:
    Table(const QStringList &heading, const QString &leftColumns,
          const QString &cssClass = QString())
        : leftColumns_(leftColumns)
    {
        html_ = cssClass.isEmpty()
                    ? QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")
                    : QStringLiteral("<table class=\"%1\" border=\"1\" cellspacing=\"0\" "
                                     "cellpadding=\"2\">")
                          .arg(cssClass);
        html_ += QStringLiteral("\n<thead><tr>");
        for (const QString &cell : heading)
            html_ += QStringLiteral("<th>") + escaped(cell) + QStringLiteral("</th>");
        html_ += QStringLiteral("</tr></thead>\n<tbody>\n");
    }
    void row(const QStringList &cells)
    {
        html_ += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < cells.size(); ++i)
            html_ += (i < leftColumns_.size() && leftColumns_.at(i) == QLatin1Char('l')
                          ? QStringLiteral("<td>")
                          : QStringLiteral("<td align=\"right\">")) +
                     escaped(cells.at(i)) + QStringLiteral("</td>");
        html_ += QStringLiteral("</tr>\n");
    }
    QString html() const { return html_ + QStringLiteral("</tbody></table>\n"); }

private:
    QString leftColumns_;
    QString html_;
};

QString headerSection(const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    long long complete = 0;
    for (const kelvra::ListenerAnalysis &listener : analysis.listeners)
        complete += listener.completeCells;
    const long long cells = static_cast<long long>(session.nCars) * session.nSubjects;
    QString html = QStringLiteral("<h1>Listening test results</h1>\n"
                                  "<table cellspacing=\"0\" cellpadding=\"2\">\n");
    auto field = [&](const QString &name, const QString &value) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(escaped(name), escaped(value));
    };
    field(QStringLiteral("Site"), source.site);
    field(QStringLiteral("Date"), source.date);
    field(QStringLiteral("Response file"), source.responseFile);
    field(QStringLiteral("Cars"), QString::number(session.nCars));
    field(QStringLiteral("Subjects"), QString::number(session.nSubjects));
    field(QStringLiteral("Cells complete"),
          QStringLiteral("%1 of %2 (every criterion answered for a car by a subject)")
              .arg(complete)
              .arg(cells));
    field(QStringLiteral("Report made"),
          QStringLiteral("%1 by Kelvra%2")
              .arg(source.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                   source.version.isEmpty() ? QString() : QLatin1Char(' ') + source.version));
    if (analysis.cancelled)
        field(QStringLiteral("Note"), QStringLiteral("the analysis was stopped before it ended"));
    html += QStringLiteral("</table>\n");
    return html;
}

QString chartSection(const QString &chartSource, int chartWidth)
{
    return QStringLiteral("<h2>Chart</h2>\n<p><img src=\"%1\" width=\"%2\" alt=\"Chart of every "
                          "car's scores\"></p>\n"
                          "<p>Each car's score on the six criteria and its total score, from 1 "
                          "to 9 (higher is better). The whisker on each bar is its 95 % "
                          "interval.</p>\n")
        .arg(chartSource)
        .arg(chartWidth);
}

QString carsSection(const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    const int level = qRound(analysis.level * 100);
    Table cars({QStringLiteral("Rank"), QStringLiteral("Car"), QStringLiteral("Total score"),
                QStringLiteral("%1 % interval").arg(level), QStringLiteral("Group"),
                QStringLiteral("Listeners")},
               QStringLiteral("rlrrlr"));
    QStringList criteriaHeading{QStringLiteral("Car")};
    for (int k = 1; k <= session.nCriteria; ++k)
        criteriaHeading << fromUtf8(session.criterionName[k]);
    Table criteria(criteriaHeading, QStringLiteral("l"), QStringLiteral("compact"));
    for (const int car : analysis.ranking) {
        const kelvra::CarAnalysis &row = analysis.cars.at(std::size_t(car - 1));
        cars.row({QString::number(row.rank), carName(session, car),
                  score(double(source.scores->carTotal(car)), sep), interval(row.total.ci, sep),
                  row.noData ? QStringLiteral("no data") : fromUtf8(row.group),
                  QString::number(row.total.listeners)});
        QStringList cells{carName(session, car)};
        for (int k = 1; k <= session.nCriteria; ++k) {
            const kelvra::Estimate &estimate = row.scores.at(std::size_t(k - 1));
            cells << score(double(source.scores->carScore(car, k)), sep) + QStringLiteral(" (") +
                         interval(estimate.ci, sep) + QLatin1Char(')');
        }
        criteria.row(cells);
    }
    return QStringLiteral("<h2>Cars</h2>\n<p>Sorted by total score. Cars that share a group "
                          "letter cannot be told apart; the listeners are those whose answers "
                          "count for the car. A dash stands for an interval that too few "
                          "listeners leave unknown.</p>\n") +
           cars.html() +
           QStringLiteral("<h3>Scores by criterion</h3>\n<p>Each score with its %1 % "
                          "interval in brackets.</p>\n")
               .arg(level) +
           criteria.html();
}

QString comparisonsSection(const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    QString html = QStringLiteral("<h2>Comparisons</h2>\n");
    if (analysis.comparisons.empty())
        return html + QStringLiteral("<p>One car: nothing to compare.</p>\n");
    if (std::none_of(analysis.comparisons.begin(), analysis.comparisons.end(),
                     [](const auto &pair) { return pair.compared; }))
        return html + QStringLiteral("<p>Fewer than two cars with data: nothing to "
                                     "compare.</p>\n");
    Table table(
        {QStringLiteral("Car A"), QStringLiteral("Car B"), QStringLiteral("Difference (A − B)"),
         QStringLiteral("%1 % interval").arg(qRound(analysis.level * 100)), QStringLiteral("p"),
         QStringLiteral("p (Holm)"), QStringLiteral("Survives Holm"), QStringLiteral("Decision")},
        QStringLiteral("llrrrrll"));
    for (const kelvra::Comparison &pair : analysis.comparisons) {
        if (!pair.compared)
            continue;
        QString decision = QStringLiteral("no clear difference");
        if (pair.decision == kelvra::Decision::ABetter)
            decision = carName(session, pair.a) + QStringLiteral(" better");
        else if (pair.decision == kelvra::Decision::BBetter)
            decision = carName(session, pair.b) + QStringLiteral(" better");
        table.row({carName(session, pair.a), carName(session, pair.b), score(pair.difference, sep),
                   interval(pair.ci, sep), probability(pair.p, sep), probability(pair.pHolm, sep),
                   pair.survivesHolm ? QStringLiteral("yes") : QStringLiteral("no"), decision});
    }
    return html +
           QStringLiteral("<p>Every pair of cars, the difference of their total scores with its "
                          "paired interval and p for that pair alone (the interval leaves out 0 "
                          "exactly when p is below 0.05); the decision, after Holm's correction, "
                          "holds for all pairs together.</p>\n") +
           table.html();
}

QString reasonsText(const kelvra::ListenerAnalysis &listener)
{
    QStringList reasons;
    for (const kelvra::ListenerReason reason : listener.reasons)
        reasons << QString::fromUtf8(kelvra::ReasonText(reason));
    return reasons.join(QStringLiteral(", "));
}

QString listenersSection(const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    const QString threshold = figure(analysis.flagThreshold, "0.0", sep);
    QString html = QStringLiteral("<h2>Listeners</h2>\n<p>Each subject's consistency weight for "
                                  "every car (0 to 5; 5 when the overall judgement agrees with "
                                  "the other criteria), its mean, and the reasons it is flagged: "
                                  "random-like or reversed answers against the rest of the panel, "
                                  "no discrimination between the cars, an overall question "
                                  "inconsistent with the others (or a mean weight below %1) or "
                                  "left blank.</p>\n")
                       .arg(threshold);
    int flagged = 0;
    for (const kelvra::ListenerAnalysis &listener : analysis.listeners)
        flagged += listener.flagged ? 1 : 0;
    const bool all = analysis.listeners.size() <= std::size_t(kReportListedListeners);
    if (!all)
        html += QStringLiteral("<p>%1 listeners in all, %2 of them flagged. Listed: the flagged "
                               "ones%3. Every listener: kelvra --listeners FILE.</p>\n")
                    .arg(analysis.listeners.size())
                    .arg(flagged)
                    .arg(flagged > kReportListedFlagged
                             ? QStringLiteral(", the first %1").arg(kReportListedFlagged)
                             : QString());
    QStringList heading{QStringLiteral("Subject"), QStringLiteral("Name")};
    for (int c = 1; c <= session.nCars; ++c)
        heading << carName(session, c);
    heading << QStringLiteral("Mean weight") << QStringLiteral("Complete cars")
            << QStringLiteral("Flag");
    Table table(heading, QStringLiteral("rl"), QStringLiteral("compact"));
    int listed = 0;
    const int most = all ? kReportListedListeners : kReportListedFlagged;
    for (const kelvra::ListenerAnalysis &listener : analysis.listeners) {
        if (listed == most)
            break;
        if (!all && !listener.flagged)
            continue;
        ++listed;
        QStringList cells{QString::number(listener.subject), fromUtf8(listener.name)};
        for (const std::optional<double> &weight : listener.weights)
            cells << (weight ? figure(*weight, "0.00", sep) : QStringLiteral("–"));
        cells << (listener.meanWeight ? figure(*listener.meanWeight, "0.00", sep)
                                      : QStringLiteral("–"))
              << QString::number(listener.completeCells)
              << (listener.flagged ? reasonsText(listener) : QString());
        table.row(cells);
    }
    return html + table.html();
}

QString methodSection(const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    QStringList weights;
    for (int k = 1; k <= session.nCriteria; ++k)
        weights << QStringLiteral("%1 %2").arg(
            fromUtf8(session.criterionName[k]),
            figure(double(session.criterionWeight[k]), "0.00", sep));
    // Holm's family: the pairs compared (a car with no data is in none).
    const auto pairs =
        std::size_t(std::count_if(analysis.comparisons.begin(), analysis.comparisons.end(),
                                  [](const auto &pair) { return pair.compared; }));
    const QString comparisons =
        pairs == 0 ? QStringLiteral("Comparisons: none, with fewer than two cars with data.")
                   : QStringLiteral("Comparisons: the difference of two cars' totals in the same "
                                    "resamples (paired: every listener hears every car); its "
                                    "interval and two-sided p from the same Student's t. "
                                    "Correction: Holm's, over %1, at "
                                    "a family level of %2 %.")
                         .arg(pairs == 1 ? QStringLiteral("the one pair")
                                         : QStringLiteral("all %1 pairs").arg(pairs))
                         .arg(qRound(analysis.familyAlpha * 100));
    const int level = qRound(analysis.level * 100);
    const QString intervals =
        analysis.method == kelvra::IntervalMethod::Bootstrap
            ? QStringLiteral("Intervals: %1 % Student's t intervals, each score plus or minus "
                             "t times its standard error from a bootstrap over the listeners, "
                             "%2 resamples, seed %3.")
                  .arg(level)
                  .arg(analysis.resamples)
                  .arg(QStringLiteral("0x%1").arg(analysis.seed, 16, 16, QLatin1Char('0')))
            : QStringLiteral("Intervals: %1 % Student's t intervals, each score plus or minus "
                             "t times its standard error from the linearisation of its ratio, "
                             "used above %2 listeners.")
                  .arg(level)
                  .arg(kelvra::AnalysisOptions::kLinearisedAbove);
    return QStringLiteral(
               "<h2>Method</h2>\n"
               "<p>Scores: each answer counts as a value from 1 to 5, the better pole being 5; "
               "means are mapped onto 1 to 9. A car's score on a criterion is the mean of its "
               "answers weighted by the listeners' consistency weights; its total score also "
               "weighs each criterion. Criterion weights: %1.</p>\n"
               "<p>Consistency weights: 5 minus the distance between a listener's overall "
               "judgement of a car (the last criterion) and the weighted mean of the same "
               "listener's answers on the other criteria. A listener is flagged, with its reason, "
               "when its answers follow the rest of the panel no better than chance or "
               "reversed, do not tell the cars apart, or when its overall judgement fits the "
               "others better with its poles swapped, its mean weight is below %2, or it was "
               "left blank.</p>\n"
               "<p>%3</p>\n<p>%4</p>\n")
        .arg(escaped(weights.join(QStringLiteral(", "))),
             figure(analysis.flagThreshold, "0.0", sep), escaped(intervals), escaped(comparisons));
}

} // namespace

bool reportNeedsLandscape(const ReportSource &source)
{
    return source.session->nCars > kUprightCars;
}

QString reportHtml(const ReportSource &source, const QString &chartSource, int chartWidth)
{
    return headerSection(source) + chartSection(chartSource, chartWidth) + carsSection(source) +
           comparisonsSection(source) + listenersSection(source) + methodSection(source);
}
