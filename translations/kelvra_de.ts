<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalysisViews</name>
    <message>
        <source>What-if: leave out the flagged listeners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listeners: consistency weight for each car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview: cars ranked by total score, with 95 % intervals and groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat map: every car&apos;s score on each criterion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing the what-if without the flagged listeners…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing the intervals, comparisons and listener weights…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % intervals from Student&apos;s t and %1 bootstrap resamples of the %2 listeners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % intervals from Student&apos;s t and the linearisation (%1 listeners)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHAT-IF: %1 flagged listener(s) left out. The chart, the total score table and the file keep every listener. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; differences held after Holm&apos;s correction at 5 % are marked ▲/▼. Listeners flagged by the panel check (the reasons are in the Listeners view): %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CarButtonAccessible</name>
    <message>
        <source>Car %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CarStrip</name>
    <message>
        <source>Earlier cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later cars</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CarsTable</name>
    <message>
        <source> (%1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cars ranked by total score, with 95 % intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonsTable</name>
    <message>
        <source>Differences of the total scores, row car minus column car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer counts for %1: not compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minus %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
95 % interval (this pair alone): %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
p = %1, after Holm&apos;s correction %2 (%3)
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>survives Holm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not survive Holm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clear difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Listeners: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Criteria</name>
    <message>
        <source>Spatial Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensible Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sibilant Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclear Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak or overshoot bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean and powerful bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pleasant sound system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpleasant sound system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CriterionRow</name>
    <message>
        <source>Question N°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1: %2 of 5, %3 – %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForestPlot</name>
    <message>
        <source>Car %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToBox</name>
    <message>
        <source>Go to subject (and car):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to subject, then optionally car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subject  car</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeatMap</name>
    <message>
        <source>Car %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Kelvra help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Identify</name>
    <message>
        <source>Saving of responses on file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Subjective Test program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. of subjects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. of cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That character cannot be kept in the response file: it holds Western European letters, without double quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subjective test session identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify / Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK - Begin!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the response file: it cannot be empty or begin with a dot.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <comment>The code of this translation&apos;s language: de or it</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra speaks %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra will speak %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListenersModel</name>
    <message>
        <source>flagged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogService</name>
    <message>
        <source>Kelvra results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryCopier</name>
    <message>
        <source>%1 is a link or not an ordinary file; left alone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Recovery of unsaved responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 subjects, %2 cars, %3 of %4 cells complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The last session on this file was left without saving on %1:
%2.

Restore it?
Yes: the session starts from it, and Exit saves it to this file.
No: it is kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session left without saving cannot be restored (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session left without saving could not be kept as a file of its own (%1); it stays as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This file is open in another Kelvra session that is still running.
Finish that session first, or choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The session cannot mark this file as in use (%1).
Choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link or not an ordinary file, where the recovery copy of %2 belongs. It has been left alone, and no recovery copy can be kept for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be kept under another name in its folder.
The session does not start, so that the copy is not lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been left as %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy of the file %1 cannot be used.
%2
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
A session on this file ended without saving. Its recovery copy was last written on %1:
%2.

Recover it?
Yes: the session starts from the copy, and Exit saves it to this file.
No: the copy is kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be told whether the file was saved after this unsaved session was interrupted: there is no record of what the file was when the session began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was saved on %1, after this unsaved session was interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has been removed since this unsaved session was interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The unsaved session&apos;s recovery copy was last written on %1:
%2.

Recover it anyway?
No: the file stays as it is, and the copy is kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit will replace %1
with the unsaved session of %2 (%3).

Start from the unsaved session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be kept as %2 (%3).
The session does not start, so that the copy is not lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Response</name>
    <message>
        <source>Questionnaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered cells, cars by subjects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That character cannot be kept in the response file: it holds Western European letters, without double quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a subject&apos;s number, and a car&apos;s after it if you like: for example 12 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subj. N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving of responses on file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The responses could not be saved to
%1
(%2).

Save them to another file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The responses cannot be saved under this name: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another Kelvra session that is still running.
Choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the partial response without completing the questionnaire ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention - uncomplete responses !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Exit ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questionnaire was saved on disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make another session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A heading is not a cell: click a cell under a subject&apos;s number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the first cell: there is none before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the last cell, and every cell is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the last cell. Cells still incomplete: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such cell: subjects 1 to %1, cars 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 subjects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 answers given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 cells complete, %3 of %4 answers given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovered %1 x %2 from the copy of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read %1 x %2 from %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the session holds %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; writes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session left without saving could not be kept (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - recovery copy not written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show results although the questionnaire is uncompleted ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention - uncomplete questionnaire - the results are unscaled !!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsChart</name>
    <message>
        <source>Score (1 worst, 9 best)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2
Score: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % interval: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % interval: computing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % interval: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % interval: none (fewer than 2 listeners)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Risult</name>
    <message>
        <source>Kelvra results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eport…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a report of the results as PDF or HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total score of each car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row headings: Car, Total score. One column per car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % intervals: computing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What-if on: the chart keeps every listener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What-if: flagged listeners left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be put on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied: the chart and the tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied: the chart and the total scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer to print the results on.

Save the page as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the results as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
(%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results were saved to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;HTML file (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written to
%1
(%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was written to
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionStart</name>
    <message>
        <source>Saving of responses on file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite/Modify existing responses ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 new responses after the end ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Existing file
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
What this file is now could not be recorded (%1).
If the program stops unexpectedly, the next start on this file cannot tell whether it was saved since, and will keep it unless told otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. of cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. of subjects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The responses cannot be saved under this name: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds: site &quot;%1&quot;, date &quot;%2&quot;, %3 x %4 (subjects x cars), %5 of %6 cells complete.
This session writes: site &quot;%7&quot;, date &quot;%8&quot;, %9 x %10 (subjects x cars).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be used as a response file.
%2
The file has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
