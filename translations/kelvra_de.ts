<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalysisViews</name>
    <message>
        <source>What-if: leave out the flagged listeners</source>
        <translation>Was-wäre-wenn: markierte Probanden weglassen</translation>
    </message>
    <message>
        <source>Listeners: consistency weight for each car</source>
        <translation>Probanden: Konsistenzgewicht je Fahrzeug</translation>
    </message>
    <message>
        <source>Overview: cars ranked by total score, with 95 % intervals and groups</source>
        <translation>Übersicht: Fahrzeuge nach Gesamtwert geordnet, mit 95-%-Intervallen und Gruppen</translation>
    </message>
    <message>
        <source>Heat map: every car&apos;s score on each criterion</source>
        <translation>Heatmap: Punktwert jedes Fahrzeugs in jedem Kriterium</translation>
    </message>
    <message>
        <source>Computing the what-if without the flagged listeners…</source>
        <translation>Was-wäre-wenn ohne die markierten Probanden wird berechnet…</translation>
    </message>
    <message>
        <source>Computing the intervals, comparisons and listener weights…</source>
        <translation>Intervalle, Vergleiche und Gewichte der Probanden werden berechnet…</translation>
    </message>
    <message>
        <source>95 % intervals from Student&apos;s t and %1 bootstrap resamples of the %2 listeners</source>
        <translation>95-%-Intervalle aus Students t und %1 Bootstrap-Stichproben der %2 Probanden</translation>
    </message>
    <message>
        <source>95 % intervals from Student&apos;s t and the linearisation (%1 listeners)</source>
        <translation>95-%-Intervalle aus Students t und der Linearisierung (%1 Probanden)</translation>
    </message>
    <message>
        <source>WHAT-IF: %1 flagged listener(s) left out. The chart, the total score table and the file keep every listener. </source>
        <translation>WAS-WÄRE-WENN ohne die markierten Probanden (%1). Das Diagramm, die Tabelle der Gesamtwerte und die Datei behalten alle Probanden. </translation>
    </message>
    <message>
        <source>; differences held after Holm&apos;s correction at 5 % are marked ▲/▼. Listeners flagged by the panel check (the reasons are in the Listeners view): %1.</source>
        <translation>; Differenzen, die nach der Holm-Korrektur bei 5 % bestehen, sind mit ▲/▼ markiert. Von der Panelprüfung markierte Probanden (die Gründe stehen in der Ansicht Probanden): %1.</translation>
    </message>
</context>
<context>
    <name>CarButtonAccessible</name>
    <message>
        <source>Car %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
</context>
<context>
    <name>CarStrip</name>
    <message>
        <source>Earlier cars</source>
        <translation>Vorherige Fahrzeuge</translation>
    </message>
    <message>
        <source>Later cars</source>
        <translation>Folgende Fahrzeuge</translation>
    </message>
</context>
<context>
    <name>CarsTable</name>
    <message>
        <source> (%1 to %2)</source>
        <translation> (%1 bis %2)</translation>
    </message>
    <message>
        <source>Cars ranked by total score, with 95 % intervals</source>
        <translation>Fahrzeuge nach Gesamtwert geordnet, mit 95-%-Intervallen</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Probanden</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
</context>
<context>
    <name>CompanionNames</name>
    <message>
        <source>the name %1 leaves no room in the folder %2 for the recovery copy kept beside it (at most %3 bytes)</source>
        <translation>der Name %1 lässt im Ordner %2 keinen Platz für die daneben geführte Wiederherstellungskopie (höchstens %3 Bytes)</translation>
    </message>
</context>
<context>
    <name>ComparisonsTable</name>
    <message>
        <source>Differences of the total scores, row car minus column car</source>
        <translation>Differenzen der Gesamtwerte, Zeilenfahrzeug minus Spaltenfahrzeug</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>No answer counts for %1: not compared</source>
        <translation>Für %1 zählt keine Antwort: nicht verglichen</translation>
    </message>
    <message>
        <source>%1 minus %2: %3</source>
        <translation>%1 minus %2: %3</translation>
    </message>
    <message>
        <source>
95 % interval (this pair alone): %1 to %2</source>
        <translation>
95-%-Intervall (nur dieses Paar): %1 bis %2</translation>
    </message>
    <message>
        <source>
p = %1, after Holm&apos;s correction %2 (%3)
%4</source>
        <translation>
p = %1, nach Holm-Korrektur %2 (%3)
%4</translation>
    </message>
    <message>
        <source>survives Holm</source>
        <translation>hält Holm stand</translation>
    </message>
    <message>
        <source>does not survive Holm</source>
        <translation>hält Holm nicht stand</translation>
    </message>
    <message>
        <source>No clear difference</source>
        <translation>Kein klarer Unterschied</translation>
    </message>
    <message>
        <source>
Listeners: %1</source>
        <translation>
Probanden: %1</translation>
    </message>
    <message>
        <source>%1 better</source>
        <translation>%1 besser</translation>
    </message>
</context>
<context>
    <name>Criteria</name>
    <message>
        <source>Spatial Sound</source>
        <translation>Räumlicher Klang</translation>
    </message>
    <message>
        <source>Flat Sound</source>
        <translation>Flacher Klang</translation>
    </message>
    <message>
        <source>Insufficient Level</source>
        <translation>Unzureichender Pegel</translation>
    </message>
    <message>
        <source>Sensible Level</source>
        <translation>Angemessener Pegel</translation>
    </message>
    <message>
        <source>Clean Treble</source>
        <translation>Saubere Höhen</translation>
    </message>
    <message>
        <source>Sibilant Treble</source>
        <translation>Zischelnde Höhen</translation>
    </message>
    <message>
        <source>Clear Voice</source>
        <translation>Klare Stimme</translation>
    </message>
    <message>
        <source>Unclear Voice</source>
        <translation>Undeutliche Stimme</translation>
    </message>
    <message>
        <source>Weak or overshoot bass</source>
        <translation>Schwacher/überhöhter Bass</translation>
    </message>
    <message>
        <source>Clean and powerful bass</source>
        <translation>Sauberer, kräftiger Bass</translation>
    </message>
    <message>
        <source>Pleasant sound system</source>
        <translation>Angenehmes Soundsystem</translation>
    </message>
    <message>
        <source>Unpleasant sound system</source>
        <translation>Unangenehmes Soundsystem</translation>
    </message>
</context>
<context>
    <name>CriterionRow</name>
    <message>
        <source>Question N°</source>
        <translation>Frage Nr.</translation>
    </message>
    <message>
        <source>Question %1: %2 of 5, %3 – %4</source>
        <translation>Frage %1: %2 von 5, %3 – %4</translation>
    </message>
</context>
<context>
    <name>ForestPlot</name>
    <message>
        <source>Car %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
</context>
<context>
    <name>GoToBox</name>
    <message>
        <source>Go to subject (and car):</source>
        <translation>Gehe zu Proband (und Fahrzeug):</translation>
    </message>
    <message>
        <source>Go to subject, then optionally car</source>
        <translation>Gehe zu Proband, danach wahlweise Fahrzeug</translation>
    </message>
    <message>
        <source>subject  car</source>
        <translation>Proband  Fahrzeug</translation>
    </message>
</context>
<context>
    <name>HeatMap</name>
    <message>
        <source>Car %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Kelvra help</source>
        <translation>Kelvra-Hilfe</translation>
    </message>
</context>
<context>
    <name>IdentificationWindow</name>
    <message>
        <source>Saving of responses on file</source>
        <translation>Antworten in Datei speichern</translation>
    </message>
    <message>
        <source>Kelvra Subjective Test program</source>
        <translation>Kelvra – Programm für subjektive Hörversuche</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>N. of subjects</source>
        <translation>Anz. Probanden</translation>
    </message>
    <message>
        <source>N. of cars</source>
        <translation>Anz. Fahrzeuge</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>That character cannot be kept in the response file: it holds Western European letters, without double quotes.</source>
        <translation>Dieses Zeichen kann nicht in der Antwortdatei gespeichert werden: Die Datei nimmt westeuropäische Buchstaben auf, aber keine doppelten Anführungszeichen.</translation>
    </message>
    <message>
        <source>Subjective test session identification</source>
        <translation>Identifikation der subjektiven Versuchssitzung</translation>
    </message>
    <message>
        <source>Localization</source>
        <translation>Ort und Datum</translation>
    </message>
    <message>
        <source>Test data</source>
        <translation>Versuchsdaten</translation>
    </message>
    <message>
        <source>Modify / Overwrite</source>
        <translation>Ändern/Überschreiben</translation>
    </message>
    <message>
        <source>Append to the end</source>
        <translation>Am Ende anfügen</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Ein Dateiname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK - Begin!</source>
        <translation>OK - Start!</translation>
    </message>
    <message>
        <source>TEXT file (*.txt)</source>
        <translation>TEXT-Datei (*.txt)</translation>
    </message>
    <message>
        <source>Type a name for the response file: it cannot be empty or begin with a dot.</source>
        <translation>Geben Sie einen Namen für die Antwortdatei ein: Er darf nicht leer sein und nicht mit einem Punkt beginnen.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <comment>The code of this translation&apos;s language: de or it</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Kelvra speaks %1.</source>
        <translation>Kelvra spricht %1.</translation>
    </message>
    <message>
        <source>Kelvra will speak %1 from its next start.</source>
        <translation>Kelvra spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>ListenerReason</name>
    <message>
        <source>random-like</source>
        <translation>zufallsähnlich</translation>
    </message>
    <message>
        <source>no discrimination</source>
        <translation>keine Unterscheidung</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>overall question inconsistent</source>
        <translation>Gesamtfrage inkonsistent</translation>
    </message>
    <message>
        <source>overall question blank</source>
        <translation>Gesamtfrage leer</translation>
    </message>
</context>
<context>
    <name>ListenersModel</name>
    <message>
        <source>flagged: %1</source>
        <translation>markiert: %1</translation>
    </message>
    <message>
        <source>, left out</source>
        <translation>, weggelassen</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Proband</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Mean weight</source>
        <translation>Mittleres Gewicht</translation>
    </message>
    <message>
        <source>Complete cars</source>
        <translation>Vollständige Fahrzeuge</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
</context>
<context>
    <name>OutOfRangeNotice</name>
    <message>
        <source>The file holds 1 answer outside 1 to 5:</source>
        <translation>Die Datei enthält 1 Antwort außerhalb von 1 bis 5:</translation>
    </message>
    <message>
        <source>The file holds %1 answers outside 1 to 5:</source>
        <translation>Die Datei enthält %1 Antworten außerhalb von 1 bis 5:</translation>
    </message>
    <message>
        <source>subject %1, car %2, question %3: %4</source>
        <extracomment>%4 is the answer the file holds there, a whole number.</extracomment>
        <translation>Proband %1, Fahrzeug %2, Frage %3: %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>They count as the response file format defines: an answer above 5 as the value 0 with its question&apos;s full weight, a negative answer not at all. They stay as they are unless changed; a car shown on screen shows no choice for them, and leaving it stores what it shows.</source>
        <translation>Sie zählen so, wie es das Format der Antwortdatei festlegt: eine Antwort über 5 als Wert 0 mit dem vollen Gewicht ihrer Frage, eine negative Antwort gar nicht. Sie bleiben erhalten, solange sie nicht geändert werden; ein angezeigtes Fahrzeug zeigt für sie keine Auswahl, und beim Verlassen wird gespeichert, was es zeigt.</translation>
    </message>
</context>
<context>
    <name>OutputTarget</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is not a %3 file; it has been left alone</source>
        <translation>%1 führt zu %2, das keine %3-Datei ist; der Eintrag wurde unverändert belassen</translation>
    </message>
    <message>
        <source>%1 is not a %2 file</source>
        <translation>%1 ist keine %2-Datei</translation>
    </message>
</context>
<context>
    <name>QtDialogService</name>
    <message>
        <source>Kelvra results</source>
        <translation>Kelvra-Ergebnisse</translation>
    </message>
</context>
<context>
    <name>QuestionnaireWindow</name>
    <message>
        <source>Questionnaires</source>
        <translation>Fragebögen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Beruf</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Car name</source>
        <translation>Fzg.-Name</translation>
    </message>
    <message>
        <source>Answered cells, cars by subjects</source>
        <translation>Beantwortete Zellen, Fahrzeuge nach Probanden</translation>
    </message>
    <message>
        <source>That character cannot be kept in the response file: it holds Western European letters, without double quotes.</source>
        <translation>Dieses Zeichen kann nicht in der Antwortdatei gespeichert werden: Die Datei nimmt westeuropäische Buchstaben auf, aber keine doppelten Anführungszeichen.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Proband</translation>
    </message>
    <message>
        <source>Car n.</source>
        <translation>Fzg.-Nr.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Show &amp;results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Type a subject&apos;s number, and a car&apos;s after it if you like: for example 12 3.</source>
        <translation>Geben Sie die Nummer eines Probanden ein, auf Wunsch gefolgt von der eines Fahrzeugs: zum Beispiel 12 3.</translation>
    </message>
    <message>
        <source>Subj. N.</source>
        <translation>Prob.-Nr.</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Fzg.</translation>
    </message>
    <message>
        <source>Saving of responses on file</source>
        <translation>Antworten in Datei speichern</translation>
    </message>
    <message>
        <source>The responses could not be saved to
%1
(%2).

Save them to another file?</source>
        <translation>Die Antworten konnten nicht in
%1
gespeichert werden (%2).

In einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>TEXT file (*.txt)</source>
        <translation>TEXT-Datei (*.txt)</translation>
    </message>
    <message>
        <source>The responses cannot be saved under this name: %1.</source>
        <translation>Die Antworten können nicht unter diesem Namen gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>%1 is open in another Kelvra session that is still running.
Choose another file.</source>
        <translation>%1 ist in einer anderen, noch laufenden Kelvra-Sitzung geöffnet.
Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save the partial response without completing the questionnaire ?</source>
        <translation>Die unvollständigen Antworten speichern, ohne den Fragebogen abzuschließen?</translation>
    </message>
    <message>
        <source>Attention - uncomplete responses !!!</source>
        <translation>Achtung - unvollständige Antworten!!!</translation>
    </message>
    <message>
        <source> Exit ?</source>
        <translation> Beenden?</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Questionnaire was saved on disk!</source>
        <translation>Der Fragebogen wurde gespeichert!</translation>
    </message>
    <message>
        <source> Make another session?</source>
        <translation> Eine weitere Sitzung durchführen?</translation>
    </message>
    <message>
        <source>A heading is not a cell: click a cell under a subject&apos;s number.</source>
        <translation>Eine Überschrift ist keine Zelle: Klicken Sie auf eine Zelle unter der Nummer eines Probanden.</translation>
    </message>
    <message>
        <source>This is the first cell: there is none before it.</source>
        <translation>Dies ist die erste Zelle: Davor gibt es keine.</translation>
    </message>
    <message>
        <source>This is the last cell, and every cell is complete.</source>
        <translation>Dies ist die letzte Zelle, und alle Zellen sind vollständig.</translation>
    </message>
    <message>
        <source>This is the last cell. Cells still incomplete: %1.</source>
        <translation>Dies ist die letzte Zelle. Noch unvollständige Zellen: %1.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>There is no such cell: subjects 1 to %1, cars 1 to %2.</source>
        <translation>Diese Zelle gibt es nicht: Probanden 1 bis %1, Fahrzeuge 1 bis %2.</translation>
    </message>
    <message>
        <source>1 subject</source>
        <translation>1 Proband</translation>
    </message>
    <message>
        <source>%1 subjects</source>
        <translation>%1 Probanden</translation>
    </message>
    <message>
        <source>1 car</source>
        <translation>1 Fahrzeug</translation>
    </message>
    <message>
        <source>%1 cars</source>
        <translation>%1 Fahrzeuge</translation>
    </message>
    <message>
        <source>%1 of %2 answers given</source>
        <translation>%1 von %2 Antworten gegeben</translation>
    </message>
    <message>
        <source>%1 of %2 cells complete, %3 of %4 answers given</source>
        <translation>%1 von %2 Zellen vollständig, %3 von %4 Antworten gegeben</translation>
    </message>
    <message>
        <source>Writes %1</source>
        <translation>Speichert in %1</translation>
    </message>
    <message>
        <source>Recovered %1 x %2 from the copy of %3</source>
        <translation>%1 x %2 aus der Kopie von %3 wiederhergestellt</translation>
    </message>
    <message>
        <source>Read %1 x %2 from %3</source>
        <translation>%1 x %2 aus %3 gelesen</translation>
    </message>
    <message>
        <source>; the session holds %1 x %2</source>
        <translation>; die Sitzung umfasst %1 x %2</translation>
    </message>
    <message>
        <source>, Append</source>
        <translation>, Anfügen</translation>
    </message>
    <message>
        <source>, Overwrite</source>
        <translation>, Überschreiben</translation>
    </message>
    <message>
        <source>; writes %1</source>
        <translation>; speichert in %1</translation>
    </message>
    <message>
        <source>The session left without saving could not be kept (%1).</source>
        <translation>Die ohne Speichern verlassene Sitzung konnte nicht aufbewahrt werden (%1).</translation>
    </message>
    <message>
        <source> - recovery copy not written: </source>
        <translation> - Wiederherstellungskopie nicht geschrieben: </translation>
    </message>
    <message>
        <source>Show results although the questionnaire is uncompleted ?</source>
        <translation>Ergebnisse anzeigen, obwohl der Fragebogen unvollständig ist?</translation>
    </message>
    <message>
        <source>Attention - uncomplete questionnaire - the results are unscaled !!!</source>
        <translation>Achtung - Fragebogen unvollständig - die Ergebnisse sind nicht skaliert!!!</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>%1, which makes %2</source>
        <translation>%1, was %2 ergibt</translation>
    </message>
    <message>
        <source>a number of cars that, added to the %1 requested, makes at most %2</source>
        <translation>eine Anzahl Fahrzeuge, die mit den %1 angegebenen zusammen höchstens %2 ergibt</translation>
    </message>
    <message>
        <source>a number of subjects that, added to the %1 requested, makes at most %2</source>
        <translation>eine Anzahl Probanden, die mit den %1 angegebenen zusammen höchstens %2 ergibt</translation>
    </message>
    <message>
        <source>counts of 1 to 20 cars and 1 to 32767 subjects</source>
        <translation>Anzahlen von 1 bis 20 Fahrzeugen und 1 bis 32767 Probanden</translation>
    </message>
    <message>
        <source>&quot;%1...&quot;</source>
        <extracomment>The first characters of a longer text of the file, quoted.</extracomment>
        <translation>&quot;%1...&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A text of the file, quoted.</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 car</source>
        <extracomment>The cars the file announces, as in &quot;(2 cars in all)&quot;.</extracomment>
        <translation>%1 Fahrzeug</translation>
    </message>
    <message>
        <source>%1 cars</source>
        <translation>%1 Fahrzeuge</translation>
    </message>
    <message>
        <source>the end of the line</source>
        <translation>das Zeilenende</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>eine leere Zeile</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>das Dateiende</translation>
    </message>
    <message>
        <source>a line of at most %1 characters</source>
        <translation>eine Zeile mit höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a longer line</source>
        <translation>eine längere Zeile</translation>
    </message>
    <message>
        <source>more of the file</source>
        <translation>weiterer Inhalt der Datei</translation>
    </message>
    <message>
        <source>%1 with its closing double quote</source>
        <translation>%1 mit schließendem doppeltem Anführungszeichen</translation>
    </message>
    <message>
        <source>an empty field</source>
        <translation>ein leeres Feld</translation>
    </message>
    <message>
        <source>a comma before %1</source>
        <translation>ein Komma, dann %1</translation>
    </message>
    <message>
        <source>the &quot;Place:&quot; line of the header</source>
        <translation>die Zeile &quot;Place:&quot; des Dateikopfs</translation>
    </message>
    <message>
        <source>the &quot;Date:&quot; line of the header</source>
        <translation>die Zeile &quot;Date:&quot; des Dateikopfs</translation>
    </message>
    <message>
        <source>the empty line of the header</source>
        <translation>die Leerzeile des Dateikopfs</translation>
    </message>
    <message>
        <source>the number of cars, a whole number from 1 to 20</source>
        <translation>die Anzahl der Fahrzeuge, eine ganze Zahl von 1 bis 20</translation>
    </message>
    <message>
        <source>the label &quot;N. questions:&quot;</source>
        <translation>die Bezeichnung &quot;N. questions:&quot;</translation>
    </message>
    <message>
        <source>the number of questions</source>
        <translation>die Anzahl der Fragen</translation>
    </message>
    <message>
        <source>the label &quot;N. cars&quot;</source>
        <translation>die Bezeichnung &quot;N. cars&quot;</translation>
    </message>
    <message>
        <source>the label &quot;N. subjects:&quot;</source>
        <translation>die Bezeichnung &quot;N. subjects:&quot;</translation>
    </message>
    <message>
        <source>the number of subjects, a whole number from 1 to 32767</source>
        <translation>die Anzahl der Probanden, eine ganze Zahl von 1 bis 32767</translation>
    </message>
    <message>
        <source>the empty last line of the header</source>
        <translation>die leere letzte Zeile des Dateikopfs</translation>
    </message>
    <message>
        <source>the empty line after subject %1</source>
        <translation>die Leerzeile nach Proband %1</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; record of subject %2</source>
        <extracomment>%1 is a label of the file, which stays as the file has it.</extracomment>
        <translation>der Eintrag &quot;%1&quot; von Proband %2</translation>
    </message>
    <message>
        <source>the text of the &quot;%1&quot; record of subject %2</source>
        <extracomment>%1 is a label of the file, which stays as the file has it.</extracomment>
        <translation>der Text des Eintrags &quot;%1&quot; von Proband %2</translation>
    </message>
    <message>
        <source>the &quot;Subjective responses&quot; line of subject %1</source>
        <translation>die Zeile &quot;Subjective responses&quot; von Proband %1</translation>
    </message>
    <message>
        <source>the car numbers row of subject %1</source>
        <translation>die Zeile der Fahrzeugnummern von Proband %1</translation>
    </message>
    <message>
        <source>the car names row of subject %1</source>
        <translation>die Zeile der Fahrzeugnamen von Proband %1</translation>
    </message>
    <message>
        <source>the name of car %1 in the names row of subject %2 (%3 in all)</source>
        <translation>der Name von Fahrzeug %1 in der Namenszeile von Proband %2 (%3 insgesamt)</translation>
    </message>
    <message>
        <source>answer row %1 of subject %2</source>
        <translation>die Antwortzeile %1 von Proband %2</translation>
    </message>
    <message>
        <source>the answer of subject %1 for car %2 on question %3 (a whole number up to 20; %4 in all)</source>
        <translation>die Antwort von Proband %1 für Fahrzeug %2 auf Frage %3 (eine ganze Zahl bis 20; %4 insgesamt)</translation>
    </message>
    <message>
        <source>the empty line after subject %1, the &quot;Results:&quot; line or the end of the file</source>
        <translation>die Leerzeile nach Proband %1, die Zeile &quot;Results:&quot; oder das Dateiende</translation>
    </message>
    <message>
        <source>the &quot;Results:&quot; line or the end of the file</source>
        <translation>die Zeile &quot;Results:&quot; oder das Dateiende</translation>
    </message>
    <message>
        <source>the car numbers row of the results (%1)</source>
        <translation>die Zeile der Fahrzeugnummern in den Ergebnissen (%1)</translation>
    </message>
    <message>
        <source>the car names row of the results (%1)</source>
        <translation>die Zeile der Fahrzeugnamen in den Ergebnissen (%1)</translation>
    </message>
    <message>
        <source>the score row %1 of the results (%2)</source>
        <translation>die Punktwertzeile %1 in den Ergebnissen (%2)</translation>
    </message>
    <message>
        <source>the total score row of the results (%1)</source>
        <translation>die Gesamtwertzeile in den Ergebnissen (%1)</translation>
    </message>
    <message>
        <source>the end of the file after the total score row</source>
        <translation>das Dateiende nach der Gesamtwertzeile</translation>
    </message>
    <message>
        <source>Line %1: expected %2; %3.</source>
        <extracomment>%3 is the system&apos;s reason why the file could not be read.</extracomment>
        <translation>Zeile %1: Erwartet wurde %2; %3.</translation>
    </message>
    <message>
        <source>Line %1: expected %2; found %3.</source>
        <translation>Zeile %1: Erwartet wurde %2; gefunden wurde %3.</translation>
    </message>
    <message>
        <source>Line %1: expected %2.</source>
        <translation>Zeile %1: Erwartet wurde %2.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopier</name>
    <message>
        <source>%1 is a link or not an ordinary file; left alone</source>
        <translation>%1 ist ein Link oder keine gewöhnliche Datei; unverändert belassen</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Recovery of unsaved responses</source>
        <translation>Wiederherstellung ungespeicherter Antworten</translation>
    </message>
    <message>
        <source>%1 subjects, %2 cars, %3 of %4 cells complete</source>
        <translation>%1 Probanden, %2 Fahrzeuge, %3 von %4 Zellen vollständig</translation>
    </message>
    <message>
        <source>
The last session on this file was left without saving on %1:
%2.

Restore it?
Yes: the session starts from it, and Exit saves it to this file.
No: it is kept as %3.</source>
        <translation>
Die letzte Sitzung mit dieser Datei wurde am %1 ohne Speichern verlassen:
%2.

Wiederherstellen?
Ja: Die Sitzung beginnt mit ihr, und „Beenden“ speichert sie in diese Datei.
Nein: Sie wird als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>The session left without saving cannot be restored (%1).</source>
        <translation>Die ohne Speichern verlassene Sitzung kann nicht wiederhergestellt werden (%1).</translation>
    </message>
    <message>
        <source>The session left without saving could not be kept as a file of its own (%1); it stays as %2.</source>
        <translation>Die ohne Speichern verlassene Sitzung konnte nicht als eigene Datei aufbewahrt werden (%1); sie bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <source>
This file is open in another Kelvra session that is still running.
Finish that session first, or choose another file.</source>
        <translation>
Diese Datei ist in einer anderen, noch laufenden Kelvra-Sitzung geöffnet.
Beenden Sie zuerst jene Sitzung, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>
The session cannot mark this file as in use (%1).
Choose another file.</source>
        <translation>
Die Sitzung kann diese Datei nicht als belegt kennzeichnen (%1).
Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is a link or not an ordinary file, where the recovery copy of %2 belongs. It has been left alone, and no recovery copy can be kept for this session.</source>
        <translation>%1 ist ein Link oder keine gewöhnliche Datei, liegt aber dort, wo die Wiederherstellungskopie von %2 hingehört. Der Eintrag wurde unverändert belassen, und für diese Sitzung kann keine Wiederherstellungskopie geführt werden.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be kept under another name in its folder.
The session does not start, so that the copy is not lost.</source>
        <translation>Die Wiederherstellungskopie %1 kann in ihrem Ordner nicht unter einem anderen Namen aufbewahrt werden.
Die Sitzung startet nicht, damit die Kopie nicht verloren geht.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It has been left as %1 (%2).</source>
        <translation>Sie bleibt als %1 erhalten (%2).</translation>
    </message>
    <message>
        <source>The recovery copy of the file %1 cannot be used.
%2
%3</source>
        <translation>Die Wiederherstellungskopie der Datei %1 kann nicht verwendet werden.
%2
%3</translation>
    </message>
    <message>
        <source>
A session on this file ended without saving. Its recovery copy was last written on %1:
%2.

Recover it?
Yes: the session starts from the copy, and Exit saves it to this file.
No: the copy is kept as %3.</source>
        <translation>
Eine Sitzung mit dieser Datei endete ohne Speichern. Ihre Wiederherstellungskopie wurde zuletzt am %1 geschrieben:
%2.

Wiederherstellen?
Ja: Die Sitzung beginnt mit der Kopie, und „Beenden“ speichert sie in diese Datei.
Nein: Die Kopie wird als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>It cannot be told whether the file was saved after this unsaved session was interrupted: there is no record of what the file was when the session began.</source>
        <translation>Es lässt sich nicht feststellen, ob die Datei nach dem Abbruch dieser ungespeicherten Sitzung gespeichert wurde: Es ist nicht festgehalten, wie die Datei zu Beginn der Sitzung war.</translation>
    </message>
    <message>
        <source>The file was saved on %1, after this unsaved session was interrupted.</source>
        <translation>Die Datei wurde am %1 gespeichert, nach dem Abbruch dieser ungespeicherten Sitzung.</translation>
    </message>
    <message>
        <source>The file has been removed since this unsaved session was interrupted.</source>
        <translation>Die Datei wurde seit dem Abbruch dieser ungespeicherten Sitzung entfernt.</translation>
    </message>
    <message>
        <source>
The unsaved session&apos;s recovery copy was last written on %1:
%2.

Recover it anyway?
No: the file stays as it is, and the copy is kept as %3.</source>
        <translation>
Die Wiederherstellungskopie der ungespeicherten Sitzung wurde zuletzt am %1 geschrieben:
%2.

Trotzdem wiederherstellen?
Nein: Die Datei bleibt, wie sie ist, und die Kopie wird als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>the file of %1</source>
        <translation>die Datei vom %1</translation>
    </message>
    <message>
        <source>Exit will replace %1
with the unsaved session of %2 (%3).

Start from the unsaved session?</source>
        <translation>„Beenden“ ersetzt %1
durch die ungespeicherte Sitzung vom %2 (%3).

Mit der ungespeicherten Sitzung beginnen?</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be kept as %2 (%3).
The session does not start, so that the copy is not lost.</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht als %2 aufbewahrt werden (%3).
Die Sitzung startet nicht, damit die Kopie nicht verloren geht.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Cars by number: %1.</source>
        <translation>Fahrzeuge nach Nummer: %1.</translation>
    </message>
    <message>
        <source>Listening test results</source>
        <translation>Ergebnisse des Hörtests</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Response file</source>
        <translation>Antwortdatei</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Probanden</translation>
    </message>
    <message>
        <source>Cells complete</source>
        <translation>Vollständige Zellen</translation>
    </message>
    <message>
        <source>%1 of %2 (every criterion answered for a car by a subject)</source>
        <translation>%1 von %2 (jedes Kriterium für ein Fahrzeug von einem Probanden beantwortet)</translation>
    </message>
    <message>
        <source>Report made</source>
        <translation>Bericht erstellt</translation>
    </message>
    <message>
        <source>%1 by Kelvra%2</source>
        <translation>%1 mit Kelvra%2</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>the analysis was stopped before it ended</source>
        <translation>die Auswertung wurde vor ihrem Ende abgebrochen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>The cars ranked by total score</source>
        <translation>Die Fahrzeuge nach Gesamtwert geordnet</translation>
    </message>
    <message>
        <source>The cars ranked by total score, from 1 to 9 (higher is better): each dot is a car&apos;s total score, its whisker the %1 % interval, and the letters beside it its group (cars that share a letter cannot be told apart).</source>
        <translation>Die Fahrzeuge nach Gesamtwert geordnet, von 1 bis 9 (höher ist besser): Jeder Punkt ist der Gesamtwert eines Fahrzeugs, sein Fehlerbalken das %1-%-Intervall und die Buchstaben daneben seine Gruppe (Fahrzeuge mit einem gemeinsamen Buchstaben sind nicht zu unterscheiden).</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Chart of every car&apos;s scores</source>
        <translation>Diagramm der Werte jedes Fahrzeugs</translation>
    </message>
    <message>
        <source>Each car&apos;s score on the six criteria and its total score, from 1 to 9 (higher is better). The whisker on each bar is its 95 % interval.</source>
        <translation>Der Wert jedes Fahrzeugs in den sechs Kriterien und sein Gesamtwert, von 1 bis 9 (höher ist besser). Der Fehlerbalken auf jedem Balken ist sein 95-%-Intervall.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>%1-%-Intervall</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Probanden</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>Sorted by total score. Cars that share a group letter cannot be told apart; the listeners are those whose answers count for the car. A dash stands for an interval that too few listeners leave unknown.</source>
        <translation>Nach Gesamtwert geordnet. Fahrzeuge mit einem gemeinsamen Gruppenbuchstaben sind nicht zu unterscheiden; die Probanden sind jene, deren Antworten für das Fahrzeug zählen. Ein Strich steht für ein Intervall, das bei zu wenigen Probanden unbekannt bleibt.</translation>
    </message>
    <message>
        <source>Scores by criterion</source>
        <translation>Werte nach Kriterium</translation>
    </message>
    <message>
        <source>Each score with its %1 % interval in brackets.</source>
        <translation>Jeder Wert mit seinem %1-%-Intervall in Klammern.</translation>
    </message>
    <message>
        <source>%1 better</source>
        <translation>%1 besser</translation>
    </message>
    <message>
        <source>no clear difference</source>
        <translation>kein klarer Unterschied</translation>
    </message>
    <message>
        <source>Car A</source>
        <translation>Fahrzeug A</translation>
    </message>
    <message>
        <source>Car B</source>
        <translation>Fahrzeug B</translation>
    </message>
    <message>
        <source>Difference (A − B)</source>
        <translation>Differenz (A − B)</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>p (Holm)</source>
        <translation>p (Holm)</translation>
    </message>
    <message>
        <source>Survives Holm</source>
        <translation>Hält Holm stand</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Every pair of cars, the difference of their total scores with its paired interval and p for that pair alone (the interval leaves out 0 exactly when p is below 0.05); the decision, after Holm&apos;s correction, holds for all pairs together.</source>
        <translation>Jedes Fahrzeugpaar, die Differenz seiner Gesamtwerte mit ihrem gepaarten Intervall und p für dieses Paar allein (das Intervall schließt 0 genau dann aus, wenn p unter 0,05 liegt); die Entscheidung nach der Holm-Korrektur gilt für alle Paare zusammen.</translation>
    </message>
    <message>
        <source>Every pair of cars: the difference of the row&apos;s total score minus the column&apos;s. A difference in bold is clear after Holm&apos;s correction, which holds for all pairs together: above 0 the row&apos;s car is better, below 0 the column&apos;s; the others are no clear difference. Every pair&apos;s interval and p: kelvra --compare FILE.</source>
        <translation>Jedes Fahrzeugpaar: die Differenz aus dem Gesamtwert der Zeile minus dem der Spalte. Eine fett gesetzte Differenz ist nach der Holm-Korrektur, die für alle Paare zusammen gilt, klar: über 0 ist das Fahrzeug der Zeile besser, unter 0 das der Spalte; die übrigen sind kein klarer Unterschied. Intervall und p jedes Paares: kelvra --compare DATEI.</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Vergleiche</translation>
    </message>
    <message>
        <source>One car: nothing to compare.</source>
        <translation>Ein Fahrzeug: nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Fewer than two cars with data: nothing to compare.</source>
        <translation>Weniger als zwei Fahrzeuge mit Daten: nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Each subject&apos;s consistency weight for every car (0 to 5; 5 when the overall judgement agrees with the other criteria), its mean, and the reasons it is flagged: random-like or reversed answers against the rest of the panel, no discrimination between the cars, an overall question inconsistent with the others (or a mean weight below %1) or left blank.</source>
        <translation>Das Konsistenzgewicht jedes Probanden für jedes Fahrzeug (0 bis 5; 5, wenn das Gesamturteil mit den übrigen Kriterien übereinstimmt), sein Mittel und die Gründe einer Markierung: zufällig wirkende oder umgekehrte Antworten gegenüber dem übrigen Panel, keine Unterscheidung zwischen den Fahrzeugen, eine Gesamtfrage, die nicht zu den anderen passt (oder ein mittleres Gewicht unter %1), oder leer gelassen.</translation>
    </message>
    <message>
        <source>%1 listeners in all, %2 of them flagged. Listed: the flagged ones%3. Every listener: kelvra --listeners FILE.</source>
        <translation>%1 Probanden insgesamt, davon %2 markiert. Aufgeführt: die markierten%3. Alle Probanden: kelvra --listeners DATEI.</translation>
    </message>
    <message>
        <source>, the first %1</source>
        <translation>, die ersten %1</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Proband</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Mean weight</source>
        <translation>Mittleres Gewicht</translation>
    </message>
    <message>
        <source>Complete cars</source>
        <translation>Vollständige Fahrzeuge</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Comparisons: none, with fewer than two cars with data.</source>
        <translation>Vergleiche: keine, da weniger als zwei Fahrzeuge Daten haben.</translation>
    </message>
    <message>
        <source>Comparisons: the difference of two cars&apos; totals in the same resamples (paired: every listener hears every car); its interval and two-sided p from the same Student&apos;s t. Correction: Holm&apos;s, over %1, at a family level of %2 %.</source>
        <translation>Vergleiche: die Differenz der Gesamtwerte zweier Fahrzeuge in denselben Stichproben (gepaart: jeder Proband hört jedes Fahrzeug); ihr Intervall und das zweiseitige p aus demselben Students t. Korrektur: nach Holm, über %1, bei einem Familienniveau von %2 %.</translation>
    </message>
    <message>
        <source>the one pair</source>
        <translation>das eine Paar</translation>
    </message>
    <message>
        <source>all %1 pairs</source>
        <translation>alle %1 Paare</translation>
    </message>
    <message>
        <source>Intervals: %1 % Student&apos;s t intervals, each score plus or minus t times its standard error from a bootstrap over the listeners: %2 resamples drawn with a fixed seed, so that the same response file always gives the same report.</source>
        <translation>Intervalle: %1-%-Intervalle nach Students t, jeder Wert plus oder minus t mal seinem Standardfehler aus einem Bootstrap über die Probanden: %2 Stichproben, mit festem Startwert gezogen, sodass dieselbe Antwortdatei immer denselben Bericht ergibt.</translation>
    </message>
    <message>
        <source>Intervals: %1 % Student&apos;s t intervals, each score plus or minus t times its standard error from the linearisation of its ratio, used above %2 listeners.</source>
        <translation>Intervalle: %1-%-Intervalle nach Students t, jeder Wert plus oder minus t mal seinem Standardfehler aus der Linearisierung seines Quotienten, verwendet ab mehr als %2 Probanden.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Scores: each answer counts as a value from 1 to 5, the better pole being 5; means are mapped onto 1 to 9. A car&apos;s score on a criterion is the mean of its answers weighted by the listeners&apos; consistency weights; its total score also weighs each criterion. Criterion weights: %1.</source>
        <translation>Werte: Jede Antwort zählt als Wert von 1 bis 5, wobei der bessere Pol 5 ist; Mittelwerte werden auf 1 bis 9 abgebildet. Der Wert eines Fahrzeugs in einem Kriterium ist das Mittel seiner Antworten, gewichtet mit den Konsistenzgewichten der Probanden; sein Gesamtwert gewichtet zudem jedes Kriterium. Kriteriengewichte: %1.</translation>
    </message>
    <message>
        <source>Consistency weights: 5 minus the distance between a listener&apos;s overall judgement of a car (the last criterion) and the weighted mean of the same listener&apos;s answers on the other criteria. A listener is flagged, with its reason, when its answers follow the rest of the panel no better than chance or reversed, do not tell the cars apart, or when its overall judgement fits the others better with its poles swapped, its mean weight is below %1, or it was left blank.</source>
        <translation>Konsistenzgewichte: 5 minus der Abstand zwischen dem Gesamturteil eines Probanden über ein Fahrzeug (dem letzten Kriterium) und dem gewichteten Mittel seiner Antworten in den übrigen Kriterien. Ein Proband wird mit Grund markiert, wenn seine Antworten dem übrigen Panel nicht besser als der Zufall oder umgekehrt folgen, die Fahrzeuge nicht unterscheiden, wenn sein Gesamturteil mit vertauschten Polen besser zu den anderen passt, sein mittleres Gewicht unter %1 liegt oder er leer gelassen wurde.</translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
    <message>
        <source>Listening test results: %1</source>
        <translation>Ergebnisse des Hörtests: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>der Bericht konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>ResultsChart</name>
    <message>
        <source>Score (1 worst, 9 best)</source>
        <translation>Punktwert (1 schlecht, 9 gut)</translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
    <message>
        <source>%1
%2
Score: %3</source>
        <translation>%1
%2
Punktwert: %3</translation>
    </message>
    <message>
        <source>95 % interval: none</source>
        <translation>95-%-Intervall: keines</translation>
    </message>
    <message>
        <source>95 % interval: computing…</source>
        <translation>95-%-Intervall: wird berechnet…</translation>
    </message>
    <message>
        <source>95 % interval: %1 to %2</source>
        <translation>95-%-Intervall: %1 bis %2</translation>
    </message>
    <message>
        <source>95 % interval: none (fewer than 2 listeners)</source>
        <translation>95-%-Intervall: keines (weniger als 2 Probanden)</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Probanden: %1</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Kelvra results</source>
        <translation>Kelvra-Ergebnisse</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Heat map</source>
        <translation>Heatmap</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Vergleiche</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Probanden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>R&amp;eport…</source>
        <translation>&amp;Bericht…</translation>
    </message>
    <message>
        <source>Write a report of the results as PDF or HTML</source>
        <translation>Einen Bericht der Ergebnisse als PDF oder HTML schreiben</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Total score of each car</source>
        <translation>Gesamtwert jedes Fahrzeugs</translation>
    </message>
    <message>
        <source>Row headings: Car, Total score. One column per car.</source>
        <translation>Zeilenüberschriften: Fahrzeug, Gesamtwert. Eine Spalte je Fahrzeug.</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>95 % intervals: computing…</source>
        <translation>95-%-Intervalle: werden berechnet…</translation>
    </message>
    <message>
        <source>What-if on: the chart keeps every listener</source>
        <translation>Was-wäre-wenn aktiv: Das Diagramm behält alle Probanden</translation>
    </message>
    <message>
        <source>What-if: flagged listeners left out</source>
        <translation>Was-wäre-wenn: markierte Probanden weggelassen</translation>
    </message>
    <message>
        <source>The chart could not be put on the clipboard.</source>
        <translation>Das Diagramm konnte nicht in die Zwischenablage gelegt werden.</translation>
    </message>
    <message>
        <source>Copied: the chart and the tables</source>
        <translation>Kopiert: das Diagramm und die Tabellen</translation>
    </message>
    <message>
        <source>Copied: the chart and the total scores</source>
        <translation>Kopiert: das Diagramm und die Gesamtwerte</translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation>Die Ergebnisse konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>There is no printer to print the results on.

Save the page as a PDF file instead?</source>
        <translation>Es gibt keinen Drucker für die Ergebnisse.

Die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the results as PDF</source>
        <translation>Ergebnisse als PDF speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
(%2).</source>
        <translation>Die Ergebnisse konnten nicht in
%1
gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>The results were saved to
%1</source>
        <translation>Die Ergebnisse wurden gespeichert in
%1</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;HTML file (*.html *.htm)</source>
        <translation>PDF-Datei (*.pdf);;HTML-Datei (*.html *.htm)</translation>
    </message>
    <message>
        <source>The report could not be written to
%1
(%2).</source>
        <translation>Der Bericht konnte nicht in
%1
geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The report was written to
%1</source>
        <translation>Der Bericht wurde geschrieben in
%1</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>the name contains a control character</source>
        <translation>der Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a folder, not a file</source>
        <translation>„%1“ bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the name is longer than the system allows</source>
        <translation>der Name ist länger, als das System erlaubt</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>a name in %1 is too long</source>
        <translation>ein Name in %1 ist zu lang</translation>
    </message>
    <message>
        <source>the folder %1 cannot be reached (%2)</source>
        <translation>der Ordner %1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the name %1 is longer than the folder %2 allows (%3 bytes)</source>
        <translation>der Name %1 ist länger, als der Ordner %2 erlaubt (%3 Bytes)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a device, a pipe or the like)</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder dergleichen)</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>die Datei %1 ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Total score</source>
        <translation>Gesamtwert</translation>
    </message>
</context>
<context>
    <name>SessionStart</name>
    <message>
        <source>Saving of responses on file</source>
        <translation>Antworten in Datei speichern</translation>
    </message>
    <message>
        <source>Overwrite/Modify existing responses ?</source>
        <translation>Vorhandene Antworten überschreiben/ändern?</translation>
    </message>
    <message>
        <source>Add %1 new responses after the end ?</source>
        <translation>%1 neue Antworten am Ende anfügen?</translation>
    </message>
    <message>
        <source>
Existing file
</source>
        <translation>
Vorhandene Datei
</translation>
    </message>
    <message>
        <source>
What this file is now could not be recorded (%1).
If the program stops unexpectedly, the next start on this file cannot tell whether it was saved since, and will keep it unless told otherwise.</source>
        <translation>
Der jetzige Stand dieser Datei konnte nicht festgehalten werden (%1).
Bricht das Programm unerwartet ab, kann der nächste Start mit dieser Datei nicht erkennen, ob sie seither gespeichert wurde, und behält sie bei, sofern Sie nichts anderes wählen.</translation>
    </message>
    <message>
        <source>N. of cars</source>
        <translation>Anz. Fahrzeuge</translation>
    </message>
    <message>
        <source>N. of subjects</source>
        <translation>Anz. Probanden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 1 to %2.</source>
        <translation>„%1“ muss eine ganze Zahl von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>The responses cannot be saved under this name: %1.</source>
        <translation>Die Antworten können nicht unter diesem Namen gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The file holds: site &quot;%1&quot;, date &quot;%2&quot;, %3 x %4 (subjects x cars), %5 of %6 cells complete.
This session writes: site &quot;%7&quot;, date &quot;%8&quot;, %9 x %10 (subjects x cars).</source>
        <translation>Die Datei enthält: Ort „%1“, Datum „%2“, %3 x %4 (Probanden x Fahrzeuge), %5 von %6 Zellen vollständig.
Diese Sitzung schreibt: Ort „%7“, Datum „%8“, %9 x %10 (Probanden x Fahrzeuge).</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.
%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be used as a response file.
%2
The file has not been changed.</source>
        <translation>Die Datei %1 kann nicht als Antwortdatei verwendet werden.
%2
Die Datei wurde nicht verändert.</translation>
    </message>
</context>
</TS>
