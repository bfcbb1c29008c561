<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnalysisViews</name>
    <message>
        <source>What-if: leave out the flagged listeners</source>
        <translation>Ipotesi: escludi gli ascoltatori segnalati</translation>
    </message>
    <message>
        <source>Listeners: consistency weight for each car</source>
        <translation>Ascoltatori: peso di coerenza per ogni auto</translation>
    </message>
    <message>
        <source>Overview: cars ranked by total score, with 95 % intervals and groups</source>
        <translation>Panoramica: auto in classifica per punteggio totale, con intervalli al 95 % e gruppi</translation>
    </message>
    <message>
        <source>Heat map: every car&apos;s score on each criterion</source>
        <translation>Mappa di calore: punteggio di ogni auto su ciascun criterio</translation>
    </message>
    <message>
        <source>Computing the what-if without the flagged listeners…</source>
        <translation>Calcolo dell&apos;ipotesi senza gli ascoltatori segnalati…</translation>
    </message>
    <message>
        <source>Computing the intervals, comparisons and listener weights…</source>
        <translation>Calcolo di intervalli, confronti e pesi degli ascoltatori…</translation>
    </message>
    <message>
        <source>95 % intervals from Student&apos;s t and %1 bootstrap resamples of the %2 listeners</source>
        <translation>Intervalli al 95 % dalla t di Student e da %1 ricampionamenti bootstrap dei %2 ascoltatori</translation>
    </message>
    <message>
        <source>95 % intervals from Student&apos;s t and the linearisation (%1 listeners)</source>
        <translation>Intervalli al 95 % dalla t di Student e dalla linearizzazione (%1 ascoltatori)</translation>
    </message>
    <message>
        <source>WHAT-IF: %1 flagged listener(s) left out. The chart, the total score table and the file keep every listener. </source>
        <translation>IPOTESI: ascoltatori segnalati esclusi: %1. Il grafico, la tabella dei punteggi totali e il file mantengono ogni ascoltatore. </translation>
    </message>
    <message>
        <source>; differences held after Holm&apos;s correction at 5 % are marked ▲/▼. Listeners flagged by the panel check (the reasons are in the Listeners view): %1.</source>
        <translation>; le differenze che reggono dopo la correzione di Holm al 5 % sono marcate ▲/▼. Ascoltatori segnalati dal controllo del panel (i motivi sono nella vista Ascoltatori): %1.</translation>
    </message>
</context>
<context>
    <name>CarButtonAccessible</name>
    <message>
        <source>Car %1</source>
        <translation>Auto %1</translation>
    </message>
</context>
<context>
    <name>CarStrip</name>
    <message>
        <source>Earlier cars</source>
        <translation>Auto precedenti</translation>
    </message>
    <message>
        <source>Later cars</source>
        <translation>Auto successive</translation>
    </message>
</context>
<context>
    <name>CarsTable</name>
    <message>
        <source> (%1 to %2)</source>
        <translation> (da %1 a %2)</translation>
    </message>
    <message>
        <source>Cars ranked by total score, with 95 % intervals</source>
        <translation>Auto in classifica per punteggio totale, con intervalli al 95 %</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Punteggio totale</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ascoltatori</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nessun dato</translation>
    </message>
</context>
<context>
    <name>CompanionNames</name>
    <message>
        <source>the name %1 leaves no room in the folder %2 for the recovery copy kept beside it (at most %3 bytes)</source>
        <translation>il nome %1 non lascia spazio nella cartella %2 per la copia di ripristino tenuta accanto (al massimo %3 byte)</translation>
    </message>
</context>
<context>
    <name>ComparisonsTable</name>
    <message>
        <source>Differences of the total scores, row car minus column car</source>
        <translation>Differenze dei punteggi totali, auto della riga meno auto della colonna</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>No answer counts for %1: not compared</source>
        <translation>Per %1 nessuna risposta conta: non confrontata</translation>
    </message>
    <message>
        <source>%1 minus %2: %3</source>
        <translation>%1 meno %2: %3</translation>
    </message>
    <message>
        <source>
95 % interval (this pair alone): %1 to %2</source>
        <translation>
Intervallo al 95 % (solo questa coppia): da %1 a %2</translation>
    </message>
    <message>
        <source>
p = %1, after Holm&apos;s correction %2 (%3)
%4</source>
        <translation>
p = %1, dopo la correzione di Holm %2 (%3)
%4</translation>
    </message>
    <message>
        <source>survives Holm</source>
        <translation>supera Holm</translation>
    </message>
    <message>
        <source>does not survive Holm</source>
        <translation>non supera Holm</translation>
    </message>
    <message>
        <source>No clear difference</source>
        <translation>Nessuna differenza netta</translation>
    </message>
    <message>
        <source>
Listeners: %1</source>
        <translation>
Ascoltatori: %1</translation>
    </message>
    <message>
        <source>%1 better</source>
        <translation>%1 migliore</translation>
    </message>
</context>
<context>
    <name>Criteria</name>
    <message>
        <source>Spatial Sound</source>
        <translation>Suono spaziale</translation>
    </message>
    <message>
        <source>Flat Sound</source>
        <translation>Suono piatto</translation>
    </message>
    <message>
        <source>Insufficient Level</source>
        <translation>Livello insufficiente</translation>
    </message>
    <message>
        <source>Sensible Level</source>
        <translation>Livello adeguato</translation>
    </message>
    <message>
        <source>Clean Treble</source>
        <translation>Acuti puliti</translation>
    </message>
    <message>
        <source>Sibilant Treble</source>
        <translation>Acuti sibilanti</translation>
    </message>
    <message>
        <source>Clear Voice</source>
        <translation>Voce chiara</translation>
    </message>
    <message>
        <source>Unclear Voice</source>
        <translation>Voce poco chiara</translation>
    </message>
    <message>
        <source>Weak or overshoot bass</source>
        <translation>Bassi deboli o eccessivi</translation>
    </message>
    <message>
        <source>Clean and powerful bass</source>
        <translation>Bassi puliti e potenti</translation>
    </message>
    <message>
        <source>Pleasant sound system</source>
        <translation>Impianto audio gradevole</translation>
    </message>
    <message>
        <source>Unpleasant sound system</source>
        <translation>Impianto audio sgradevole</translation>
    </message>
</context>
<context>
    <name>CriterionRow</name>
    <message>
        <source>Question N°</source>
        <translation>Domanda N°</translation>
    </message>
    <message>
        <source>Question %1: %2 of 5, %3 – %4</source>
        <translation>Domanda %1: %2 di 5, %3 – %4</translation>
    </message>
</context>
<context>
    <name>ForestPlot</name>
    <message>
        <source>Car %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nessun dato</translation>
    </message>
</context>
<context>
    <name>GoToBox</name>
    <message>
        <source>Go to subject (and car):</source>
        <translation>Vai all&apos;ascoltatore (e auto):</translation>
    </message>
    <message>
        <source>Go to subject, then optionally car</source>
        <translation>Vai all&apos;ascoltatore, facoltativamente anche all&apos;auto</translation>
    </message>
    <message>
        <source>subject  car</source>
        <translation>ascoltatore  auto</translation>
    </message>
</context>
<context>
    <name>HeatMap</name>
    <message>
        <source>Car %1</source>
        <translation>Auto %1</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Kelvra help</source>
        <translation>Guida di Kelvra</translation>
    </message>
</context>
<context>
    <name>IdentificationWindow</name>
    <message>
        <source>Saving of responses on file</source>
        <translation>Salvataggio delle risposte su file</translation>
    </message>
    <message>
        <source>Kelvra Subjective Test program</source>
        <translation>Kelvra - programma per test soggettivi</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>N. of subjects</source>
        <translation>N. ascoltatori</translation>
    </message>
    <message>
        <source>N. of cars</source>
        <translation>N. auto</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>That character cannot be kept in the response file: it holds Western European letters, without double quotes.</source>
        <translation>Questo carattere non può essere conservato nel file delle risposte: contiene lettere dell&apos;Europa occidentale, senza virgolette doppie.</translation>
    </message>
    <message>
        <source>Subjective test session identification</source>
        <translation>Identificazione sessione di test soggettivo</translation>
    </message>
    <message>
        <source>Localization</source>
        <translation>Luogo e data</translation>
    </message>
    <message>
        <source>Test data</source>
        <translation>Dati del test</translation>
    </message>
    <message>
        <source>Modify / Overwrite</source>
        <translation>Modifica / Sovrascrivi</translation>
    </message>
    <message>
        <source>Append to the end</source>
        <translation>Aggiungi in coda</translation>
    </message>
    <message>
        <source>A file name cannot hold control characters.</source>
        <translation>Un nome di file non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>OK - Begin!</source>
        <translation>OK - Inizia!</translation>
    </message>
    <message>
        <source>TEXT file (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Type a name for the response file: it cannot be empty or begin with a dot.</source>
        <translation>Digitare un nome per il file delle risposte: non può essere vuoto né iniziare con un punto.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <comment>The code of this translation&apos;s language: de or it</comment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Kelvra speaks %1.</source>
        <translation>Kelvra parla %1.</translation>
    </message>
    <message>
        <source>Kelvra will speak %1 from its next start.</source>
        <translation>Kelvra parlerà %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>ListenerReason</name>
    <message>
        <source>random-like</source>
        <translation>quasi casuale</translation>
    </message>
    <message>
        <source>no discrimination</source>
        <translation>nessuna distinzione</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>invertito</translation>
    </message>
    <message>
        <source>overall question inconsistent</source>
        <translation>domanda complessiva incoerente</translation>
    </message>
    <message>
        <source>overall question blank</source>
        <translation>domanda complessiva in bianco</translation>
    </message>
</context>
<context>
    <name>ListenersModel</name>
    <message>
        <source>flagged: %1</source>
        <translation>segnalato: %1</translation>
    </message>
    <message>
        <source>, left out</source>
        <translation>, escluso</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ascoltatore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Mean weight</source>
        <translation>Peso medio</translation>
    </message>
    <message>
        <source>Complete cars</source>
        <translation>Auto complete</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Segnalazione</translation>
    </message>
</context>
<context>
    <name>OutOfRangeNotice</name>
    <message>
        <source>The file holds 1 answer outside 1 to 5:</source>
        <translation>Il file contiene 1 risposta non compresa tra 1 e 5:</translation>
    </message>
    <message>
        <source>The file holds %1 answers outside 1 to 5:</source>
        <translation>Il file contiene %1 risposte non comprese tra 1 e 5:</translation>
    </message>
    <message>
        <source>subject %1, car %2, question %3: %4</source>
        <extracomment>%4 is the answer the file holds there, a whole number.</extracomment>
        <translation>ascoltatore %1, auto %2, domanda %3: %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altre %1</translation>
    </message>
    <message>
        <source>They count as the response file format defines: an answer above 5 as the value 0 with its question&apos;s full weight, a negative answer not at all. They stay as they are unless changed; a car shown on screen shows no choice for them, and leaving it stores what it shows.</source>
        <translation>Contano come stabilisce il formato del file delle risposte: una risposta sopra 5 come valore 0 con il peso pieno della sua domanda, una risposta negativa per niente. Restano come sono se non vengono cambiate; un&apos;auto mostrata sullo schermo non mostra alcuna scelta per esse, e lasciandola si memorizza ciò che mostra.</translation>
    </message>
</context>
<context>
    <name>OutputTarget</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is not a %3 file; it has been left alone</source>
        <translation>%1 porta a %2, che non è un file %3; è stato lasciato com&apos;è</translation>
    </message>
    <message>
        <source>%1 is not a %2 file</source>
        <translation>%1 non è un file %2</translation>
    </message>
</context>
<context>
    <name>QtDialogService</name>
    <message>
        <source>Kelvra results</source>
        <translation>Risultati di Kelvra</translation>
    </message>
</context>
<context>
    <name>QuestionnaireWindow</name>
    <message>
        <source>Questionnaires</source>
        <translation>Questionari</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Car name</source>
        <translation>Nome auto</translation>
    </message>
    <message>
        <source>Answered cells, cars by subjects</source>
        <translation>Celle con risposte, auto per ascoltatori</translation>
    </message>
    <message>
        <source>That character cannot be kept in the response file: it holds Western European letters, without double quotes.</source>
        <translation>Questo carattere non può essere conservato nel file delle risposte: contiene lettere dell&apos;Europa occidentale, senza virgolette doppie.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ascoltatore</translation>
    </message>
    <message>
        <source>Car n.</source>
        <translation>Auto n.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>Show &amp;results</source>
        <translation>Mostra &amp;risultati</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Type a subject&apos;s number, and a car&apos;s after it if you like: for example 12 3.</source>
        <translation>Digitare il numero di un ascoltatore e, se si vuole, dopo quello di un&apos;auto: per esempio 12 3.</translation>
    </message>
    <message>
        <source>Subj. N.</source>
        <translation>Ascolt. N.</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Saving of responses on file</source>
        <translation>Salvataggio delle risposte su file</translation>
    </message>
    <message>
        <source>The responses could not be saved to
%1
(%2).

Save them to another file?</source>
        <translation>Non è stato possibile salvare le risposte in
%1
(%2).

Salvarle in un altro file?</translation>
    </message>
    <message>
        <source>TEXT file (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>The responses cannot be saved under this name: %1.</source>
        <translation>Le risposte non possono essere salvate con questo nome: %1.</translation>
    </message>
    <message>
        <source>%1 is open in another Kelvra session that is still running.
Choose another file.</source>
        <translation>%1 è aperto in un&apos;altra sessione di Kelvra ancora in corso.
Scegliere un altro file.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Save the partial response without completing the questionnaire ?</source>
        <translation>Salvare le risposte parziali senza completare il questionario?</translation>
    </message>
    <message>
        <source>Attention - uncomplete responses !!!</source>
        <translation>Attenzione - risposte incomplete !!!</translation>
    </message>
    <message>
        <source> Exit ?</source>
        <translation> Uscire?</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Questionnaire was saved on disk!</source>
        <translation>Il questionario è stato salvato su disco!</translation>
    </message>
    <message>
        <source> Make another session?</source>
        <translation> Iniziare un&apos;altra sessione?</translation>
    </message>
    <message>
        <source>A heading is not a cell: click a cell under a subject&apos;s number.</source>
        <translation>Un&apos;intestazione non è una cella: fare clic su una cella sotto il numero di un ascoltatore.</translation>
    </message>
    <message>
        <source>This is the first cell: there is none before it.</source>
        <translation>Questa è la prima cella: prima non ce ne sono altre.</translation>
    </message>
    <message>
        <source>This is the last cell, and every cell is complete.</source>
        <translation>Questa è l&apos;ultima cella, e tutte le celle sono complete.</translation>
    </message>
    <message>
        <source>This is the last cell. Cells still incomplete: %1.</source>
        <translation>Questa è l&apos;ultima cella. Celle ancora incomplete: %1.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Niente da annullare.</translation>
    </message>
    <message>
        <source>There is no such cell: subjects 1 to %1, cars 1 to %2.</source>
        <translation>Questa cella non esiste: ascoltatori da 1 a %1, auto da 1 a %2.</translation>
    </message>
    <message>
        <source>1 subject</source>
        <translation>1 ascoltatore</translation>
    </message>
    <message>
        <source>%1 subjects</source>
        <translation>%1 ascoltatori</translation>
    </message>
    <message>
        <source>1 car</source>
        <translation>1 auto</translation>
    </message>
    <message>
        <source>%1 cars</source>
        <translation>%1 auto</translation>
    </message>
    <message>
        <source>%1 of %2 answers given</source>
        <translation>%1 risposte date su %2</translation>
    </message>
    <message>
        <source>%1 of %2 cells complete, %3 of %4 answers given</source>
        <translation>%1 celle complete su %2, %3 risposte date su %4</translation>
    </message>
    <message>
        <source>Writes %1</source>
        <translation>Scrive %1</translation>
    </message>
    <message>
        <source>Recovered %1 x %2 from the copy of %3</source>
        <translation>Ripristinati %1 x %2 dalla copia di %3</translation>
    </message>
    <message>
        <source>Read %1 x %2 from %3</source>
        <translation>Letti %1 x %2 da %3</translation>
    </message>
    <message>
        <source>; the session holds %1 x %2</source>
        <translation>; la sessione contiene %1 x %2</translation>
    </message>
    <message>
        <source>, Append</source>
        <translation>, Aggiungi in coda</translation>
    </message>
    <message>
        <source>, Overwrite</source>
        <translation>, Sovrascrivi</translation>
    </message>
    <message>
        <source>; writes %1</source>
        <translation>; scrive %1</translation>
    </message>
    <message>
        <source>The session left without saving could not be kept (%1).</source>
        <translation>Non è stato possibile conservare la sessione lasciata senza salvare (%1).</translation>
    </message>
    <message>
        <source> - recovery copy not written: </source>
        <translation> - copia di ripristino non scritta: </translation>
    </message>
    <message>
        <source>Show results although the questionnaire is uncompleted ?</source>
        <translation>Mostrare i risultati anche se il questionario è incompleto?</translation>
    </message>
    <message>
        <source>Attention - uncomplete questionnaire - the results are unscaled !!!</source>
        <translation>Attenzione - questionario incompleto - i risultati non sono scalati !!!</translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>%1, which makes %2</source>
        <translation>%1, per un totale di %2</translation>
    </message>
    <message>
        <source>a number of cars that, added to the %1 requested, makes at most %2</source>
        <translation>un numero di auto che, sommato alle %1 richieste, dia al massimo %2</translation>
    </message>
    <message>
        <source>a number of subjects that, added to the %1 requested, makes at most %2</source>
        <translation>un numero di ascoltatori che, sommato ai %1 richiesti, dia al massimo %2</translation>
    </message>
    <message>
        <source>counts of 1 to 20 cars and 1 to 32767 subjects</source>
        <translation>numeri da 1 a 20 auto e da 1 a 32767 ascoltatori</translation>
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
        <translation>%1 auto</translation>
    </message>
    <message>
        <source>%1 cars</source>
        <translation>%1 auto</translation>
    </message>
    <message>
        <source>the end of the line</source>
        <translation>la fine della riga</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>una riga vuota</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>la fine del file</translation>
    </message>
    <message>
        <source>a line of at most %1 characters</source>
        <translation>una riga di al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>a longer line</source>
        <translation>una riga più lunga</translation>
    </message>
    <message>
        <source>more of the file</source>
        <translation>il seguito del file</translation>
    </message>
    <message>
        <source>%1 with its closing double quote</source>
        <translation>%1 con le virgolette doppie di chiusura</translation>
    </message>
    <message>
        <source>an empty field</source>
        <translation>un campo vuoto</translation>
    </message>
    <message>
        <source>a comma before %1</source>
        <translation>una virgola prima di %1</translation>
    </message>
    <message>
        <source>the &quot;Place:&quot; line of the header</source>
        <translation>la riga &quot;Place:&quot; dell&apos;intestazione</translation>
    </message>
    <message>
        <source>the &quot;Date:&quot; line of the header</source>
        <translation>la riga &quot;Date:&quot; dell&apos;intestazione</translation>
    </message>
    <message>
        <source>the empty line of the header</source>
        <translation>la riga vuota dell&apos;intestazione</translation>
    </message>
    <message>
        <source>the number of cars, a whole number from 1 to 20</source>
        <translation>il numero di auto, un numero intero da 1 a 20</translation>
    </message>
    <message>
        <source>the label &quot;N. questions:&quot;</source>
        <translation>l&apos;etichetta &quot;N. questions:&quot;</translation>
    </message>
    <message>
        <source>the number of questions</source>
        <translation>il numero di domande</translation>
    </message>
    <message>
        <source>the label &quot;N. cars&quot;</source>
        <translation>l&apos;etichetta &quot;N. cars&quot;</translation>
    </message>
    <message>
        <source>the label &quot;N. subjects:&quot;</source>
        <translation>l&apos;etichetta &quot;N. subjects:&quot;</translation>
    </message>
    <message>
        <source>the number of subjects, a whole number from 1 to 32767</source>
        <translation>il numero di ascoltatori, un numero intero da 1 a 32767</translation>
    </message>
    <message>
        <source>the empty last line of the header</source>
        <translation>l&apos;ultima riga dell&apos;intestazione, vuota</translation>
    </message>
    <message>
        <source>the empty line after subject %1</source>
        <translation>la riga vuota dopo l&apos;ascoltatore %1</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; record of subject %2</source>
        <extracomment>%1 is a label of the file, which stays as the file has it.</extracomment>
        <translation>il record &quot;%1&quot; dell&apos;ascoltatore %2</translation>
    </message>
    <message>
        <source>the text of the &quot;%1&quot; record of subject %2</source>
        <extracomment>%1 is a label of the file, which stays as the file has it.</extracomment>
        <translation>il testo del record &quot;%1&quot; dell&apos;ascoltatore %2</translation>
    </message>
    <message>
        <source>the &quot;Subjective responses&quot; line of subject %1</source>
        <translation>la riga &quot;Subjective responses&quot; dell&apos;ascoltatore %1</translation>
    </message>
    <message>
        <source>the car numbers row of subject %1</source>
        <translation>la riga dei numeri delle auto dell&apos;ascoltatore %1</translation>
    </message>
    <message>
        <source>the car names row of subject %1</source>
        <translation>la riga dei nomi delle auto dell&apos;ascoltatore %1</translation>
    </message>
    <message>
        <source>the name of car %1 in the names row of subject %2 (%3 in all)</source>
        <translation>il nome dell&apos;auto %1 nella riga dei nomi dell&apos;ascoltatore %2 (%3 in tutto)</translation>
    </message>
    <message>
        <source>answer row %1 of subject %2</source>
        <translation>la riga di risposte %1 dell&apos;ascoltatore %2</translation>
    </message>
    <message>
        <source>the answer of subject %1 for car %2 on question %3 (a whole number up to 20; %4 in all)</source>
        <translation>la risposta dell&apos;ascoltatore %1 per l&apos;auto %2 alla domanda %3 (un numero intero fino a 20; %4 in tutto)</translation>
    </message>
    <message>
        <source>the empty line after subject %1, the &quot;Results:&quot; line or the end of the file</source>
        <translation>la riga vuota dopo l&apos;ascoltatore %1, la riga &quot;Results:&quot; o la fine del file</translation>
    </message>
    <message>
        <source>the &quot;Results:&quot; line or the end of the file</source>
        <translation>la riga &quot;Results:&quot; o la fine del file</translation>
    </message>
    <message>
        <source>the car numbers row of the results (%1)</source>
        <translation>la riga dei numeri delle auto nei risultati (%1)</translation>
    </message>
    <message>
        <source>the car names row of the results (%1)</source>
        <translation>la riga dei nomi delle auto nei risultati (%1)</translation>
    </message>
    <message>
        <source>the score row %1 of the results (%2)</source>
        <translation>la riga di punteggi %1 nei risultati (%2)</translation>
    </message>
    <message>
        <source>the total score row of the results (%1)</source>
        <translation>la riga dei punteggi totali nei risultati (%1)</translation>
    </message>
    <message>
        <source>the end of the file after the total score row</source>
        <translation>la fine del file dopo la riga dei punteggi totali</translation>
    </message>
    <message>
        <source>Line %1: expected %2; %3.</source>
        <extracomment>%3 is the system&apos;s reason why the file could not be read.</extracomment>
        <translation>Riga %1: si attendeva %2; %3.</translation>
    </message>
    <message>
        <source>Line %1: expected %2; found %3.</source>
        <translation>Riga %1: si attendeva %2; c&apos;è invece %3.</translation>
    </message>
    <message>
        <source>Line %1: expected %2.</source>
        <translation>Riga %1: si attendeva %2.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopier</name>
    <message>
        <source>%1 is a link or not an ordinary file; left alone</source>
        <translation>%1 è un collegamento o non è un file normale; lasciato com&apos;è</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Recovery of unsaved responses</source>
        <translation>Ripristino delle risposte non salvate</translation>
    </message>
    <message>
        <source>%1 subjects, %2 cars, %3 of %4 cells complete</source>
        <translation>%1 ascoltatori, %2 auto, %3 celle complete su %4</translation>
    </message>
    <message>
        <source>
The last session on this file was left without saving on %1:
%2.

Restore it?
Yes: the session starts from it, and Exit saves it to this file.
No: it is kept as %3.</source>
        <translation>
L&apos;ultima sessione su questo file è stata lasciata senza salvare il %1:
%2.

Ripristinarla?
Sì: la sessione riparte da essa e &quot;Esci&quot; la salva in questo file.
No: viene conservata come %3.</translation>
    </message>
    <message>
        <source>The session left without saving cannot be restored (%1).</source>
        <translation>La sessione lasciata senza salvare non può essere ripristinata (%1).</translation>
    </message>
    <message>
        <source>The session left without saving could not be kept as a file of its own (%1); it stays as %2.</source>
        <translation>Non è stato possibile conservare in un file a sé la sessione lasciata senza salvare (%1); resta come %2.</translation>
    </message>
    <message>
        <source>
This file is open in another Kelvra session that is still running.
Finish that session first, or choose another file.</source>
        <translation>
Questo file è aperto in un&apos;altra sessione di Kelvra ancora in corso.
Terminare prima quella sessione o scegliere un altro file.</translation>
    </message>
    <message>
        <source>
The session cannot mark this file as in use (%1).
Choose another file.</source>
        <translation>
La sessione non può contrassegnare questo file come in uso (%1).
Scegliere un altro file.</translation>
    </message>
    <message>
        <source>%1 is a link or not an ordinary file, where the recovery copy of %2 belongs. It has been left alone, and no recovery copy can be kept for this session.</source>
        <translation>%1 è un collegamento o non è un file normale, ma lì va la copia di ripristino di %2. È stato lasciato com&apos;è, e per questa sessione non si può conservare alcuna copia di ripristino.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be kept under another name in its folder.
The session does not start, so that the copy is not lost.</source>
        <translation>La copia di ripristino %1 non può essere conservata con un altro nome nella sua cartella.
La sessione non si avvia, perché la copia non vada persa.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>È stata conservata come %1.</translation>
    </message>
    <message>
        <source>It has been left as %1 (%2).</source>
        <translation>È rimasta come %1 (%2).</translation>
    </message>
    <message>
        <source>The recovery copy of the file %1 cannot be used.
%2
%3</source>
        <translation>La copia di ripristino del file %1 non può essere usata.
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
Una sessione su questo file è terminata senza salvare. La sua copia di ripristino è stata scritta l&apos;ultima volta il %1:
%2.

Ripristinarla?
Sì: la sessione riparte dalla copia e &quot;Esci&quot; la salva in questo file.
No: la copia viene conservata come %3.</translation>
    </message>
    <message>
        <source>It cannot be told whether the file was saved after this unsaved session was interrupted: there is no record of what the file was when the session began.</source>
        <translation>Non si può stabilire se il file sia stato salvato dopo l&apos;interruzione di questa sessione non salvata: non resta traccia di com&apos;era il file all&apos;inizio della sessione.</translation>
    </message>
    <message>
        <source>The file was saved on %1, after this unsaved session was interrupted.</source>
        <translation>Il file è stato salvato il %1, dopo l&apos;interruzione di questa sessione non salvata.</translation>
    </message>
    <message>
        <source>The file has been removed since this unsaved session was interrupted.</source>
        <translation>Il file è stato rimosso dopo l&apos;interruzione di questa sessione non salvata.</translation>
    </message>
    <message>
        <source>
The unsaved session&apos;s recovery copy was last written on %1:
%2.

Recover it anyway?
No: the file stays as it is, and the copy is kept as %3.</source>
        <translation>
La copia di ripristino della sessione non salvata è stata scritta l&apos;ultima volta il %1:
%2.

Ripristinarla comunque?
No: il file resta com&apos;è e la copia viene conservata come %3.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>nessun file</translation>
    </message>
    <message>
        <source>the file of %1</source>
        <translation>il file del %1</translation>
    </message>
    <message>
        <source>Exit will replace %1
with the unsaved session of %2 (%3).

Start from the unsaved session?</source>
        <translation>&quot;Esci&quot; sostituirà %1
con la sessione non salvata del %2 (%3).

Ripartire dalla sessione non salvata?</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be kept as %2 (%3).
The session does not start, so that the copy is not lost.</source>
        <translation>Non è stato possibile conservare la copia di ripristino %1 come %2 (%3).
La sessione non si avvia, perché la copia non vada persa.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Cars by number: %1.</source>
        <translation>Auto per numero: %1.</translation>
    </message>
    <message>
        <source>Listening test results</source>
        <translation>Risultati del test d&apos;ascolto</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Response file</source>
        <translation>File delle risposte</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Ascoltatori</translation>
    </message>
    <message>
        <source>Cells complete</source>
        <translation>Celle complete</translation>
    </message>
    <message>
        <source>%1 of %2 (every criterion answered for a car by a subject)</source>
        <translation>%1 su %2 (ogni criterio risposto per un&apos;auto da un ascoltatore)</translation>
    </message>
    <message>
        <source>Report made</source>
        <translation>Rapporto creato</translation>
    </message>
    <message>
        <source>%1 by Kelvra%2</source>
        <translation>%1 con Kelvra%2</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>the analysis was stopped before it ended</source>
        <translation>l&apos;analisi è stata interrotta prima della fine</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>The cars ranked by total score</source>
        <translation>Le auto in classifica per punteggio totale</translation>
    </message>
    <message>
        <source>The cars ranked by total score, from 1 to 9 (higher is better): each dot is a car&apos;s total score, its whisker the %1 % interval, and the letters beside it its group (cars that share a letter cannot be told apart).</source>
        <translation>Le auto in classifica per punteggio totale, da 1 a 9 (più alto è meglio): ogni punto è il punteggio totale di un&apos;auto, la sua barra l&apos;intervallo al %1 % e le lettere accanto il suo gruppo (le auto che condividono una lettera non si possono distinguere).</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Chart of every car&apos;s scores</source>
        <translation>Grafico dei punteggi di ogni auto</translation>
    </message>
    <message>
        <source>Each car&apos;s score on the six criteria and its total score, from 1 to 9 (higher is better). The whisker on each bar is its 95 % interval.</source>
        <translation>Il punteggio di ogni auto sui sei criteri e il suo punteggio totale, da 1 a 9 (più alto è meglio). La barra su ogni colonna è il suo intervallo al 95 %.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Punteggio totale</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>Intervallo al %1 %</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ascoltatori</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>Sorted by total score. Cars that share a group letter cannot be told apart; the listeners are those whose answers count for the car. A dash stands for an interval that too few listeners leave unknown.</source>
        <translation>Ordinate per punteggio totale. Le auto che condividono una lettera di gruppo non si possono distinguere; gli ascoltatori sono quelli le cui risposte contano per l&apos;auto. Un trattino indica un intervallo che troppo pochi ascoltatori lasciano ignoto.</translation>
    </message>
    <message>
        <source>Scores by criterion</source>
        <translation>Punteggi per criterio</translation>
    </message>
    <message>
        <source>Each score with its %1 % interval in brackets.</source>
        <translation>Ogni punteggio con il suo intervallo al %1 % tra parentesi.</translation>
    </message>
    <message>
        <source>%1 better</source>
        <translation>%1 migliore</translation>
    </message>
    <message>
        <source>no clear difference</source>
        <translation>nessuna differenza netta</translation>
    </message>
    <message>
        <source>Car A</source>
        <translation>Auto A</translation>
    </message>
    <message>
        <source>Car B</source>
        <translation>Auto B</translation>
    </message>
    <message>
        <source>Difference (A − B)</source>
        <translation>Differenza (A − B)</translation>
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
        <translation>Supera Holm</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisione</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Every pair of cars, the difference of their total scores with its paired interval and p for that pair alone (the interval leaves out 0 exactly when p is below 0.05); the decision, after Holm&apos;s correction, holds for all pairs together.</source>
        <translation>Ogni coppia di auto, la differenza dei loro punteggi totali con il suo intervallo appaiato e p per quella sola coppia (l&apos;intervallo esclude 0 esattamente quando p è sotto 0,05); la decisione, dopo la correzione di Holm, vale per tutte le coppie insieme.</translation>
    </message>
    <message>
        <source>Every pair of cars: the difference of the row&apos;s total score minus the column&apos;s. A difference in bold is clear after Holm&apos;s correction, which holds for all pairs together: above 0 the row&apos;s car is better, below 0 the column&apos;s; the others are no clear difference. Every pair&apos;s interval and p: kelvra --compare FILE.</source>
        <translation>Ogni coppia di auto: la differenza tra il punteggio totale della riga e quello della colonna. Una differenza in grassetto è netta dopo la correzione di Holm, che vale per tutte le coppie insieme: sopra 0 è migliore l&apos;auto della riga, sotto 0 quella della colonna; le altre non sono una differenza netta. Intervallo e p di ogni coppia: kelvra --compare FILE.</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Confronti</translation>
    </message>
    <message>
        <source>One car: nothing to compare.</source>
        <translation>Una sola auto: niente da confrontare.</translation>
    </message>
    <message>
        <source>Fewer than two cars with data: nothing to compare.</source>
        <translation>Meno di due auto con dati: niente da confrontare.</translation>
    </message>
    <message>
        <source>Each subject&apos;s consistency weight for every car (0 to 5; 5 when the overall judgement agrees with the other criteria), its mean, and the reasons it is flagged: random-like or reversed answers against the rest of the panel, no discrimination between the cars, an overall question inconsistent with the others (or a mean weight below %1) or left blank.</source>
        <translation>Il peso di coerenza di ogni ascoltatore per ogni auto (da 0 a 5; 5 quando il giudizio complessivo concorda con gli altri criteri), la sua media e i motivi per cui è segnalato: risposte quasi casuali o invertite rispetto al resto del panel, nessuna distinzione tra le auto, una domanda complessiva incoerente con le altre (o un peso medio sotto %1) o lasciata in bianco.</translation>
    </message>
    <message>
        <source>%1 listeners in all, %2 of them flagged. Listed: the flagged ones%3. Every listener: kelvra --listeners FILE.</source>
        <translation>%1 ascoltatori in tutto, %2 dei quali segnalati. Elencati: quelli segnalati%3. Tutti gli ascoltatori: kelvra --listeners FILE.</translation>
    </message>
    <message>
        <source>, the first %1</source>
        <translation>, i primi %1</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Ascoltatore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Mean weight</source>
        <translation>Peso medio</translation>
    </message>
    <message>
        <source>Complete cars</source>
        <translation>Auto complete</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Segnalazione</translation>
    </message>
    <message>
        <source>Comparisons: none, with fewer than two cars with data.</source>
        <translation>Confronti: nessuno, con meno di due auto con dati.</translation>
    </message>
    <message>
        <source>Comparisons: the difference of two cars&apos; totals in the same resamples (paired: every listener hears every car); its interval and two-sided p from the same Student&apos;s t. Correction: Holm&apos;s, over %1, at a family level of %2 %.</source>
        <translation>Confronti: la differenza dei punteggi totali di due auto negli stessi ricampionamenti (appaiati: ogni ascoltatore sente ogni auto); il suo intervallo e il p bilaterale dalla stessa t di Student. Correzione: di Holm, su %1, a un livello di famiglia del %2 %.</translation>
    </message>
    <message>
        <source>the one pair</source>
        <translation>l&apos;unica coppia</translation>
    </message>
    <message>
        <source>all %1 pairs</source>
        <translation>tutte le %1 coppie</translation>
    </message>
    <message>
        <source>Intervals: %1 % Student&apos;s t intervals, each score plus or minus t times its standard error from a bootstrap over the listeners: %2 resamples drawn with a fixed seed, so that the same response file always gives the same report.</source>
        <translation>Intervalli: intervalli al %1 % dalla t di Student, ogni punteggio più o meno t volte il suo errore standard da un bootstrap sugli ascoltatori: %2 ricampionamenti estratti con un seme fisso, così che lo stesso file delle risposte dia sempre lo stesso rapporto.</translation>
    </message>
    <message>
        <source>Intervals: %1 % Student&apos;s t intervals, each score plus or minus t times its standard error from the linearisation of its ratio, used above %2 listeners.</source>
        <translation>Intervalli: intervalli al %1 % dalla t di Student, ogni punteggio più o meno t volte il suo errore standard dalla linearizzazione del suo rapporto, usata oltre %2 ascoltatori.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Scores: each answer counts as a value from 1 to 5, the better pole being 5; means are mapped onto 1 to 9. A car&apos;s score on a criterion is the mean of its answers weighted by the listeners&apos; consistency weights; its total score also weighs each criterion. Criterion weights: %1.</source>
        <translation>Punteggi: ogni risposta conta come un valore da 1 a 5, dove il polo migliore vale 5; le medie sono riportate su 1–9. Il punteggio di un&apos;auto su un criterio è la media delle sue risposte pesata con i pesi di coerenza degli ascoltatori; il punteggio totale pesa anche ogni criterio. Pesi dei criteri: %1.</translation>
    </message>
    <message>
        <source>Consistency weights: 5 minus the distance between a listener&apos;s overall judgement of a car (the last criterion) and the weighted mean of the same listener&apos;s answers on the other criteria. A listener is flagged, with its reason, when its answers follow the rest of the panel no better than chance or reversed, do not tell the cars apart, or when its overall judgement fits the others better with its poles swapped, its mean weight is below %1, or it was left blank.</source>
        <translation>Pesi di coerenza: 5 meno la distanza tra il giudizio complessivo di un ascoltatore su un&apos;auto (l&apos;ultimo criterio) e la media pesata delle sue risposte sugli altri criteri. Un ascoltatore è segnalato, con il motivo, quando le sue risposte seguono il resto del panel non meglio del caso o al contrario, non distinguono le auto, o quando il suo giudizio complessivo si accorda meglio con gli altri a poli invertiti, il suo peso medio è sotto %1, o è stato lasciato in bianco.</translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>Listening test results: %1</source>
        <translation>Risultati del test d&apos;ascolto: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>non è stato possibile disegnare il rapporto</translation>
    </message>
</context>
<context>
    <name>ResultsChart</name>
    <message>
        <source>Score (1 worst, 9 best)</source>
        <translation>Punteggio (1 peggiore, 9 migliore)</translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>%1
%2
Score: %3</source>
        <translation>%1
%2
Punteggio: %3</translation>
    </message>
    <message>
        <source>95 % interval: none</source>
        <translation>Intervallo al 95 %: nessuno</translation>
    </message>
    <message>
        <source>95 % interval: computing…</source>
        <translation>Intervallo al 95 %: calcolo in corso…</translation>
    </message>
    <message>
        <source>95 % interval: %1 to %2</source>
        <translation>Intervallo al 95 %: da %1 a %2</translation>
    </message>
    <message>
        <source>95 % interval: none (fewer than 2 listeners)</source>
        <translation>Intervallo al 95 %: nessuno (meno di 2 ascoltatori)</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Ascoltatori: %1</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Kelvra results</source>
        <translation>Risultati di Kelvra</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>non è stato possibile disegnare la pagina</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Heat map</source>
        <translation>Mappa di calore</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Confronti</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ascoltatori</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>R&amp;eport…</source>
        <translation>&amp;Rapporto…</translation>
    </message>
    <message>
        <source>Write a report of the results as PDF or HTML</source>
        <translation>Scrive un rapporto dei risultati in PDF o HTML</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Total score of each car</source>
        <translation>Punteggio totale di ogni auto</translation>
    </message>
    <message>
        <source>Row headings: Car, Total score. One column per car.</source>
        <translation>Intestazioni di riga: Auto, Punteggio totale. Una colonna per auto.</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>95 % intervals: computing…</source>
        <translation>Intervalli al 95 %: calcolo in corso…</translation>
    </message>
    <message>
        <source>What-if on: the chart keeps every listener</source>
        <translation>Ipotesi attiva: il grafico mantiene ogni ascoltatore</translation>
    </message>
    <message>
        <source>What-if: flagged listeners left out</source>
        <translation>Ipotesi: ascoltatori segnalati esclusi</translation>
    </message>
    <message>
        <source>The chart could not be put on the clipboard.</source>
        <translation>Non è stato possibile copiare il grafico negli appunti.</translation>
    </message>
    <message>
        <source>Copied: the chart and the tables</source>
        <translation>Copiati: il grafico e le tabelle</translation>
    </message>
    <message>
        <source>Copied: the chart and the total scores</source>
        <translation>Copiati: il grafico e i punteggi totali</translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation>Non è stato possibile stampare i risultati.</translation>
    </message>
    <message>
        <source>There is no printer to print the results on.

Save the page as a PDF file instead?</source>
        <translation>Non c&apos;è alcuna stampante su cui stampare i risultati.

Salvare invece la pagina come file PDF?</translation>
    </message>
    <message>
        <source>Save the results as PDF</source>
        <translation>Salva i risultati come PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
(%2).</source>
        <translation>Non è stato possibile salvare i risultati in
%1
(%2).</translation>
    </message>
    <message>
        <source>The results were saved to
%1</source>
        <translation>I risultati sono stati salvati in
%1</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Salva il rapporto</translation>
    </message>
    <message>
        <source>PDF file (*.pdf);;HTML file (*.html *.htm)</source>
        <translation>File PDF (*.pdf);;File HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>The report could not be written to
%1
(%2).</source>
        <translation>Non è stato possibile scrivere il rapporto in
%1
(%2).</translation>
    </message>
    <message>
        <source>The report was written to
%1</source>
        <translation>Il rapporto è stato scritto in
%1</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>the name contains a control character</source>
        <translation>il nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names a folder, not a file</source>
        <translation>&quot;%1&quot; indica una cartella, non un file</translation>
    </message>
    <message>
        <source>the name is longer than the system allows</source>
        <translation>il nome è più lungo di quanto il sistema consenta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>a name in %1 is too long</source>
        <translation>un nome in %1 è troppo lungo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be reached (%2)</source>
        <translation>la cartella %1 non è raggiungibile (%2)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>nella cartella %1 non si può scrivere (%2)</translation>
    </message>
    <message>
        <source>the name %1 is longer than the folder %2 allows (%3 bytes)</source>
        <translation>il nome %1 è più lungo di quanto la cartella %2 consenta (%3 byte)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a device, a pipe or the like)</source>
        <translation>%1 non è un file normale (un dispositivo, una pipe o simili)</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>il file %1 è di sola lettura</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Total score</source>
        <translation>Punteggio totale</translation>
    </message>
</context>
<context>
    <name>SessionStart</name>
    <message>
        <source>Saving of responses on file</source>
        <translation>Salvataggio delle risposte su file</translation>
    </message>
    <message>
        <source>Overwrite/Modify existing responses ?</source>
        <translation>Sovrascrivere/modificare le risposte esistenti?</translation>
    </message>
    <message>
        <source>Add %1 new responses after the end ?</source>
        <translation>Aggiungere %1 nuove risposte in coda?</translation>
    </message>
    <message>
        <source>
Existing file
</source>
        <translation>
File esistente
</translation>
    </message>
    <message>
        <source>
What this file is now could not be recorded (%1).
If the program stops unexpectedly, the next start on this file cannot tell whether it was saved since, and will keep it unless told otherwise.</source>
        <translation>
Non è stato possibile registrare lo stato attuale di questo file (%1).
Se il programma si arresta inaspettatamente, al prossimo avvio su questo file non si potrà stabilire se nel frattempo sia stato salvato, e il file sarà conservato salvo diversa indicazione.</translation>
    </message>
    <message>
        <source>N. of cars</source>
        <translation>N. auto</translation>
    </message>
    <message>
        <source>N. of subjects</source>
        <translation>N. ascoltatori</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 1 to %2.</source>
        <translation>&quot;%1&quot; deve essere un numero intero da 1 a %2.</translation>
    </message>
    <message>
        <source>The responses cannot be saved under this name: %1.</source>
        <translation>Le risposte non possono essere salvate con questo nome: %1.</translation>
    </message>
    <message>
        <source>The file holds: site &quot;%1&quot;, date &quot;%2&quot;, %3 x %4 (subjects x cars), %5 of %6 cells complete.
This session writes: site &quot;%7&quot;, date &quot;%8&quot;, %9 x %10 (subjects x cars).</source>
        <translation>Il file contiene: luogo &quot;%1&quot;, data &quot;%2&quot;, %3 x %4 (ascoltatori x auto), %5 celle complete su %6.
Questa sessione scrive: luogo &quot;%7&quot;, data &quot;%8&quot;, %9 x %10 (ascoltatori x auto).</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Il file %1 non può essere aperto: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.
%2</source>
        <translation>Il file %1 non può essere letto.
%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be used as a response file.
%2
The file has not been changed.</source>
        <translation>Il file %1 non può essere usato come file delle risposte.
%2
Il file non è stato modificato.</translation>
    </message>
</context>
</TS>
