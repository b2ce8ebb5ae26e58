<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kestrova::AboutTab</name>
    <message>
        <source>%1 Read the page in your browser: &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1 Lesen Sie die Seite in Ihrem Browser: &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Update Notifier</source>
        <translation>Neue Versionen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Click to Donate!</source>
        <translation>Zum Spenden klicken!</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Kestrova could not show its web view in its window.</source>
        <translation>Kestrova konnte die Webansicht nicht in seinem Fenster anzeigen.</translation>
    </message>
</context>
<context>
    <name>kestrova::AccessoriesPanel</name>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>*Systems / Accessories</source>
        <translation>*Konsolen / Zubehör</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Konsolen / Zubehör</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>Gespeichert!!</translation>
    </message>
</context>
<context>
    <name>kestrova::BoxArt</name>
    <message>
        <source>No cover picture: %1</source>
        <translation>Kein Cover-Bild: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BoxArtCovers</name>
    <message>
        <source>Download Covers…</source>
        <translation>Cover herunterladen …</translation>
    </message>
    <message>
        <source>Choose Cover…</source>
        <translation>Cover wählen …</translation>
    </message>
    <message>
        <source>Remove My Cover</source>
        <translation>Mein Cover entfernen</translation>
    </message>
    <message>
        <source>Drop a picture here, or right-click for covers.</source>
        <translation>Ziehen Sie ein Bild hierher, oder klicken Sie mit der rechten Maustaste für Cover.</translation>
    </message>
</context>
<context>
    <name>kestrova::Catalogue</name>
    <message>
        <source> The preset list offers only the custom row.</source>
        <translation> Die Spieleliste bietet nur die Zeile für eigene Einträge.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the picture name is not a plain file name</source>
        <translation>der Bildname ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>the entry does not begin with &quot;• &quot;</source>
        <translation>der Eintrag beginnt nicht mit „• “</translation>
    </message>
    <message>
        <source>the entry has %1 &apos;|&apos; where a title and date need one</source>
        <translation>der Eintrag hat %1 „|“, Titel und Datum brauchen genau eines</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the file holds no text</source>
        <translation>die Datei enthält keinen Text</translation>
    </message>
    <message>
        <source>it does not begin with the custom row &quot;%1&quot;</source>
        <translation>sie beginnt nicht mit der Zeile für eigene Einträge „%1“</translation>
    </message>
    <message>
        <source>there is no TAB between the picture name and the entry</source>
        <translation>zwischen Bildname und Eintrag steht kein Tabulator</translation>
    </message>
    <message>
        <source>one of its lines could not be read and is</source>
        <translation>eine ihrer Zeilen ist unlesbar und fehlt</translation>
    </message>
    <message>
        <source>%1 of its lines could not be read and are</source>
        <translation>%1 ihrer Zeilen sind unlesbar und fehlen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2 missing from the preset list (line %3: %4).</source>
        <extracomment>%1: the catalogue file; %2: &quot;one of its lines could not be read and is&quot; or its plural; %3: the first bad line&apos;s number; %4: what is wrong with it</extracomment>
        <translation>„%1“ ist beschädigt: %2 in der Spieleliste (Zeile %3: %4).</translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionImport</name>
    <message>
        <source>no condition</source>
        <translation>ohne Zustand</translation>
    </message>
    <message>
        <source>You already have %1 in your %2 list (%3). Add another copy?</source>
        <extracomment>%1: the game; %2: the console (&quot;XBOX&quot;); %3: the condition of the copy in the list</extracomment>
        <translation>Sie haben %1 schon in Ihrer %2-Liste (%3). Ein weiteres Exemplar hinzufügen?</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>ein Anführungszeichen wird geöffnet und nie geschlossen</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>kein Titel</translation>
    </message>
    <message>
        <source>row matches a catalogue game</source>
        <translation>Zeile passt zu einem Katalogspiel</translation>
    </message>
    <message>
        <source>rows match a catalogue game</source>
        <translation>Zeilen passen zu einem Katalogspiel</translation>
    </message>
    <message>
        <source>row is a new text entry</source>
        <translation>Zeile ist ein neuer Texteintrag</translation>
    </message>
    <message>
        <source>rows are new text entries</source>
        <translation>Zeilen sind neue Texteinträge</translation>
    </message>
    <message>
        <source>row is already in your list</source>
        <translation>Zeile steht schon in Ihrer Liste</translation>
    </message>
    <message>
        <source>rows are already in your list</source>
        <translation>Zeilen stehen schon in Ihrer Liste</translation>
    </message>
    <message>
        <source> (imported again)</source>
        <translation> (erneut importiert)</translation>
    </message>
    <message>
        <source> (skipped)</source>
        <translation> (übersprungen)</translation>
    </message>
    <message>
        <source>row is for another console (skipped)</source>
        <translation>Zeile ist für eine andere Konsole (übersprungen)</translation>
    </message>
    <message>
        <source>rows are for another console (skipped)</source>
        <translation>Zeilen sind für eine andere Konsole (übersprungen)</translation>
    </message>
    <message>
        <source>row is marked Wanted (for your wishlist)</source>
        <translation>Zeile ist als „Wanted“ markiert (für Ihre Wunschliste)</translation>
    </message>
    <message>
        <source>rows are marked Wanted (for your wishlist)</source>
        <translation>Zeilen sind als „Wanted“ markiert (für Ihre Wunschliste)</translation>
    </message>
    <message>
        <source>row cannot be read (skipped): line </source>
        <translation>Zeile ist unlesbar (übersprungen): Zeile </translation>
    </message>
    <message>
        <source>rows cannot be read (skipped): lines </source>
        <translation>Zeilen sind unlesbar (übersprungen): Zeilen </translation>
    </message>
    <message>
        <source>Nothing would be added to your %1 list.</source>
        <translation>Zu Ihrer %1-Liste käme nichts hinzu.</translation>
    </message>
    <message>
        <source>game will be added to your </source>
        <translation>Spiel wird zu Ihrer </translation>
    </message>
    <message>
        <source>games will be added to your </source>
        <translation>Spiele werden zu Ihrer </translation>
    </message>
    <message>
        <source> list.</source>
        <translation>-Liste hinzugefügt.</translation>
    </message>
    <message>
        <source>game will be put on your </source>
        <translation>Spiel wird auf Ihre </translation>
    </message>
    <message>
        <source>games will be put on your </source>
        <translation>Spiele werden auf Ihre </translation>
    </message>
    <message>
        <source> wishlist.</source>
        <translation>-Wunschliste gesetzt.</translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionList</name>
    <message>
        <source>Total Games </source>
        <extracomment>Followed by the number of games in the list</extracomment>
        <translation>Spiele gesamt: </translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionStats</name>
    <message>
        <source>You own %1 of %2 catalogue games (%3%)</source>
        <extracomment>%1: catalogue games owned; %2: catalogue games; %3: the share in percent</extracomment>
        <translation>Sie besitzen %1 von %2 Katalogspielen (%3 %)</translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionTableModel</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Erscheinungsdatum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>kestrova::ConditionDialog</name>
    <message>
        <source> - I Bought It</source>
        <translation> - Gekauft</translation>
    </message>
    <message>
        <source>In which condition did you buy it?

%1</source>
        <translation>In welchem Zustand haben Sie es gekauft?

%1</translation>
    </message>
    <message>
        <source>No condition</source>
        <translation>Ohne Zustand</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Zur Sammlung</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollection</name>
    <message>
        <source>&quot;%1&quot; was changed outside Kestrova since it was loaded.</source>
        <translation>„%1“ wurde seit dem Laden außerhalb von Kestrova geändert.</translation>
    </message>
    <message>
        <source>The system names no folder for application data; Kestrova cannot keep your lists. Nothing was saved.</source>
        <translation>Das System nennt keinen Ordner für Programmdaten; Kestrova kann Ihre Listen nicht aufbewahren. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read when Kestrova started, so it will not be overwritten. Nothing was saved. Once the file can be read, start Kestrova again.</source>
        <translation>„%1“ konnte beim Start von Kestrova nicht gelesen werden und wird deshalb nicht überschrieben. Es wurde nichts gespeichert. Sobald die Datei lesbar ist, starten Sie Kestrova neu.</translation>
    </message>
    <message>
        <source>

Nothing was added.</source>
        <translation>

Es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollectionBackup</name>
    <message>
        <source>

No backup was made.</source>
        <translation>

Es wurde keine Sicherung angelegt.</translation>
    </message>
    <message>
        <source>%1 was backed up to %2</source>
        <extracomment>%1: a list file (&quot;XBOX.txt&quot;); %2: its backup file</extracomment>
        <translation>%1 wurde in %2 gesichert</translation>
    </message>
    <message>
        <source>

%1, but %2 was not backed up.</source>
        <translation>

%1, aber %2 wurde nicht gesichert.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>

Nothing was restored.</source>
        <translation>

Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 was restored from %2</source>
        <extracomment>%1: a list file (&quot;XBOX.txt&quot;); %2: its backup file</extracomment>
        <translation>%1 wurde aus %2 wiederhergestellt</translation>
    </message>
    <message>
        <source>

%1, but %2 was not.</source>
        <translation>

%1, aber %2 nicht.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollectionLines</name>
    <message>
        <source>Nothing was removed.</source>
        <translation>Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in your %2 list as it is saved in &quot;%3&quot;, so there is nothing to remove.</source>
        <translation>„%1“ steht nicht in Ihrer %2-Liste, wie sie in „%3“ gespeichert ist; es gibt also nichts zu entfernen.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollectionWishlist</name>
    <message>
        <source>

The wishlist was not changed.</source>
        <translation>

Die Wunschliste wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on your %2 wishlist as it is saved in &quot;%3&quot;, so there is nothing to remove.</source>
        <translation>„%1“ steht nicht auf Ihrer %2-Wunschliste, wie sie in „%3“ gespeichert ist; es gibt also nichts zu entfernen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on your %2 wishlist any more. Nothing was added.</source>
        <translation>„%1“ steht nicht mehr auf Ihrer %2-Wunschliste. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsolePage</name>
    <message>
        <source>add</source>
        <extracomment>What reloads the list, in &quot;Save them before the %1?&quot;</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Kestrova Alert</source>
        <translation>Kestrova-Hinweis</translation>
    </message>
    <message>
        <source>Please Select Only One Check Box At A Time.</source>
        <translation>Bitte immer nur ein Kästchen ankreuzen.</translation>
    </message>
    <message>
        <source>Are you sure you want to create a backup?</source>
        <translation>Möchten Sie wirklich eine Sicherung anlegen?</translation>
    </message>
    <message>
        <source>Your backups have been created!</source>
        <translation>Ihre Sicherungen wurden angelegt!</translation>
    </message>
    <message>
        <source>You have no backup, create one first!</source>
        <translation>Sie haben keine Sicherung. Legen Sie zuerst eine an!</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups.<byte value="xd"/>
<byte value="xd"/>
Kestrova will now restore your backups.</source>
        <translation>Ihre Listen werden gelöscht und durch Ihre Sicherungen ersetzt.<byte value="xd"/>
<byte value="xd"/>
Kestrova stellt jetzt Ihre Sicherungen wieder her.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
There is no backup of %1: it stays as it is.</source>
        <extracomment>%1: the list file that has no backup (&quot;XBOXwish.txt&quot;)</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Von %1 gibt es keine Sicherung: die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Textdateien(*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>CSV-Dateien(*.csv)</translation>
    </message>
    <message>
        <source>Save - Browse To Phone Dir.</source>
        <translation>Speichern - Ordner auf dem Telefon wählen</translation>
    </message>
    <message>
        <source>These lists have changes that are not saved yet:

</source>
        <translation>Diese Listen haben Änderungen, die noch nicht gespeichert sind:

</translation>
    </message>
    <message>
        <source>

The %1 reloads this list from its file, so these changes would be lost. Save them before the %1?</source>
        <translation>

Zum %1 wird diese Liste neu aus ihrer Datei geladen; dabei gingen diese Änderungen verloren. Sollen sie vorher gespeichert werden?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed outside Kestrova%2, and &quot;%3&quot; on the %4 page has changes that are not saved yet.

Keep your text and overwrite the file, or load the file&apos;s text and drop your changes?</source>
        <extracomment>%1: the file; %2: &quot; since it was loaded&quot; or nothing; %3: the list; %4: the console (&quot;XBOX 360&quot;)</extracomment>
        <translation>„%1“ wurde außerhalb von Kestrova geändert%2, und „%3“ auf der Seite %4 hat Änderungen, die noch nicht gespeichert sind.

Ihren Text behalten und die Datei überschreiben, oder den Text der Datei laden und Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source> since it was loaded</source>
        <translation> seit dem Laden</translation>
    </message>
    <message>
        <source>Keep My Text</source>
        <translation>Meinen Text behalten</translation>
    </message>
    <message>
        <source>Load The File&apos;s Text</source>
        <translation>Text der Datei laden</translation>
    </message>
    <message>
        <source>removal</source>
        <extracomment>What reloads the list, in &quot;Save them before the %1?&quot;</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove this line from your %1 list?

%2</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the line</extracomment>
        <translation>Diese Zeile aus Ihrer %1-Liste entfernen?

%2</translation>
    </message>
    <message>
        <source>Import - Choose A CSV File</source>
        <translation>Importieren - CSV-Datei wählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.

%2</source>
        <translation>„%1“ kann nicht importiert werden.

%2</translation>
    </message>
    <message>
        <source>import</source>
        <extracomment>What reloads the list, in &quot;Save them before the %1?&quot;</extracomment>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 is already on your %2 wishlist.</source>
        <translation>%1 steht schon auf Ihrer %2-Wunschliste.</translation>
    </message>
    <message>
        <source>%1 is now on your %2 wishlist.</source>
        <translation>%1 steht jetzt auf Ihrer %2-Wunschliste.</translation>
    </message>
    <message>
        <source>Remove this game from your %1 wishlist?

%2</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the game</extracomment>
        <translation>Dieses Spiel von Ihrer %1-Wunschliste entfernen?

%2</translation>
    </message>
    <message>
        <source>

The game is in your collection and still on your wishlist.</source>
        <translation>

Das Spiel ist in Ihrer Sammlung und steht noch auf Ihrer Wunschliste.</translation>
    </message>
    <message>
        <source>A sync client left a conflicting copy beside your %1 lists:

%2

Kestrova does not read or change it. Compare it with your lists and copy over what you want to keep; then you may delete it.</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the copy&apos;s file name</extracomment>
        <translation>Ein Synchronisierungsprogramm hat neben Ihren %1-Listen eine Konfliktkopie abgelegt:

%2

Kestrova liest und ändert sie nicht. Vergleichen Sie sie mit Ihren Listen und übernehmen Sie, was Sie behalten möchten; danach können Sie sie löschen.</translation>
    </message>
    <message>
        <source>A sync client left conflicting copies beside your %1 lists:

%2

Kestrova does not read or change them. Compare them with your lists and copy over what you want to keep; then you may delete them.</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the copies&apos; file names, one a line</extracomment>
        <translation>Ein Synchronisierungsprogramm hat neben Ihren %1-Listen Konfliktkopien abgelegt:

%2

Kestrova liest und ändert sie nicht. Vergleichen Sie sie mit Ihren Listen und übernehmen Sie, was Sie behalten möchten; danach können Sie sie löschen.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleProfile</name>
    <message>
        <source>Disc Only</source>
        <translation>Nur Disc</translation>
    </message>
    <message>
        <source>Disc &amp; Manual</source>
        <translation>Mit Anleitung</translation>
    </message>
    <message>
        <source>Disc &amp; Case</source>
        <translation>Mit Hülle</translation>
    </message>
    <message>
        <source>* Complete *</source>
        <translation>* Komplett *</translation>
    </message>
    <message>
        <source>* Sealed *</source>
        <translation>* Neu/OVP *</translation>
    </message>
    <message>
        <source>Your XBOX collection has been restored!</source>
        <translation>Ihre XBOX-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>• The XBOX was released </source>
        <translation>• Die XBOX erschien vor </translation>
    </message>
    <message>
        <source>• The top selling XBOX game was Halo 2 at 8.43 million sold!<byte value="xd"/>
 Madden NFL 09 was the last game to release on the original Xbox on 12 August 2008. <byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• There Were 35 Discarded Names Before ‘Xbox’ Was Settled On. <byte value="xd"/>
 Some of the best of the worst were: E2 (Extreme Experience)<byte value="xd"/>
MIND (Microsoft Interactive Network Device) FACE (Full Action Center)<byte value="xd"/>
R&amp;R (Reality and Revolution) MTG (Microsoft Total Gaming) AIO (All In One).</source>
        <translation>• Das meistverkaufte XBOX-Spiel war Halo 2 mit 8,43 Millionen Exemplaren!<byte value="xd"/>
 Madden NFL 09 erschien am 12. August 2008 als letztes Spiel für die erste Xbox. <byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• Bevor man sich auf „Xbox“ einigte, wurden 35 Namen verworfen. <byte value="xd"/>
 Zu den besten der schlechtesten gehörten: E2 (Extreme Experience)<byte value="xd"/>
MIND (Microsoft Interactive Network Device) FACE (Full Action Center)<byte value="xd"/>
R&amp;R (Reality and Revolution) MTG (Microsoft Total Gaming) AIO (All In One).</translation>
    </message>
    <message>
        <source>Your XBOX 360 Collection has been restored!</source>
        <translation>Ihre XBOX 360-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>• The XBOX 360 was released </source>
        <translation>• Die XBOX 360 erschien vor </translation>
    </message>
    <message>
        <source>• The top selling XBOX 360 game was Kinect Adventures! at 24 million sold! <byte value="xd"/>
Second place goes to Grand Theft Auto V at 18 million and third is Halo 3 at 15 million.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• The XBOX 360 had 18 games at launch. <byte value="xd"/>
 It takes 485 billion Original XBOX 360&apos;s stacked end-on-end to reach the sun.</source>
        <translation>• Das meistverkaufte XBOX 360-Spiel war Kinect Adventures! mit 24 Millionen Exemplaren! <byte value="xd"/>
Platz zwei geht an Grand Theft Auto V mit 18 Millionen, Platz drei an Halo 3 mit 15 Millionen.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• Zum Start gab es 18 Spiele für die XBOX 360. <byte value="xd"/>
 Man bräuchte 485 Milliarden originale XBOX 360, hochkant gestapelt, um die Sonne zu erreichen.</translation>
    </message>
    <message>
        <source>Your XBOX ONE collection has been restored!</source>
        <translation>Ihre XBOX ONE-Sammlung wurde wiederhergestellt!</translation>
    </message>
    <message>
        <source>• The XBOX ONE was released </source>
        <translation>• Die XBOX ONE erschien vor </translation>
    </message>
    <message>
        <source>•  XBOX ONE is a stupid name! </source>
        <translation>•  XBOX ONE ist ein dummer Name! </translation>
    </message>
</context>
<context>
    <name>kestrova::CoverActions</name>
    <message>
        <source>No connection could be made to the thumbnail server: check that this computer is online, then try again.</source>
        <translation>Keine Verbindung zum Cover-Server möglich: Prüfen Sie, ob dieser Computer online ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The thumbnail server did not answer in time.</source>
        <translation>Der Cover-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>No secure connection could be made to the thumbnail server.</source>
        <translation>Keine sichere Verbindung zum Cover-Server möglich.</translation>
    </message>
    <message>
        <source>The server sent Kestrova on to an address that is not secure (not HTTPS); nothing was fetched from there.</source>
        <translation>Der Server hat Kestrova an eine unsichere Adresse (kein HTTPS) weitergeleitet; von dort wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The server answered with something that is not a PNG or JPEG picture.</source>
        <translation>Der Server hat etwas geschickt, das kein PNG- oder JPEG-Bild ist.</translation>
    </message>
    <message>
        <source>The server answered with a file %1.</source>
        <translation>Der Server hat eine Datei geschickt: %1.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1).</source>
        <translation>Der Server hat mit einem Fehler geantwortet (%1).</translation>
    </message>
    <message>
        <source>The public thumbnail set has no %1 covers. Drop a picture on the box art, or choose one with &quot;Choose Cover…&quot; in its menu.</source>
        <extracomment>%1: the console (&quot;XBOX ONE&quot;)</extracomment>
        <translation>Die öffentliche Cover-Sammlung hat keine %1-Cover. Ziehen Sie ein Bild auf das Cover-Feld, oder wählen Sie eines mit „Cover wählen …“ in seinem Menü.</translation>
    </message>
    <message>
        <source>Kestrova has no data folder to keep covers in.</source>
        <translation>Kestrova hat keinen Datenordner für Cover.</translation>
    </message>
    <message>
        <source>Every catalogue game in your list shows a cover already. To download the cover of another game, pick it from the list first.</source>
        <translation>Jedes Katalogspiel in Ihrer Liste hat schon ein Cover. Um das Cover eines anderen Spiels herunterzuladen, wählen Sie es zuerst aus der Liste.</translation>
    </message>
    <message>
        <source>Kestrova downloads covers from the public libretro thumbnail set (%1) into your data folder; a picture you put there yourself is never replaced.

</source>
        <translation>Kestrova lädt Cover aus der öffentlichen libretro-Cover-Sammlung (%1) in Ihren Datenordner; ein Bild, das Sie selbst dort abgelegt haben, wird nie ersetzt.

</translation>
    </message>
    <message>
        <source>Download Covers</source>
        <translation>Cover herunterladen</translation>
    </message>
    <message>
        <source>This game: %1
</source>
        <translation>Dieses Spiel: %1
</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Games in your list without a cover: %1
</source>
        <translation>Spiele in Ihrer Liste ohne Cover: %1
</translation>
    </message>
    <message>
        <source>All Without a Cover (%1)</source>
        <translation>Alle ohne Cover (%1)</translation>
    </message>
    <message>
        <source>
Which covers should be downloaded?</source>
        <translation>
Welche Cover sollen heruntergeladen werden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading covers: 0 of %1</source>
        <translation>Cover werden geladen: 0 von %1</translation>
    </message>
    <message>
        <source>Downloading covers: %1 of %2
%3</source>
        <extracomment>%1: covers done; %2: all covers; %3: the game downloaded now</extracomment>
        <translation>Cover werden geladen: %1 von %2
%3</translation>
    </message>
    <message>
        <source>
Nothing was written for these games; their placeholder stays.</source>
        <translation>
Für diese Spiele wurde nichts gespeichert; ihr Platzhalter bleibt.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Choose Cover - %1</source>
        <extracomment>The file dialog&apos;s title; %1: the game</extracomment>
        <translation>Cover wählen - %1</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>There is no cover of your own for %1.</source>
        <translation>Für %1 gibt es kein eigenes Cover.</translation>
    </message>
    <message>
        <source>Remove your cover of %1?

The picture &quot;%2&quot; is deleted from your data folder, and the placeholder shows again.</source>
        <extracomment>%1: the game; %2: the picture&apos;s file name</extracomment>
        <translation>Ihr Cover von %1 entfernen?

Das Bild „%2“ wird aus Ihrem Datenordner gelöscht, und der Platzhalter erscheint wieder.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>kestrova::CoverDownloader</name>
    <message>
        <source>The covers&apos; address &quot;%1&quot; is not an HTTPS address, so no cover is downloaded from it.</source>
        <translation>Die Cover-Adresse „%1“ ist keine HTTPS-Adresse; von dort werden keine Cover geladen.</translation>
    </message>
    <message>
        <source>Downloaded 1 cover</source>
        <translation>1 Cover heruntergeladen</translation>
    </message>
    <message>
        <source>Downloaded %1 covers</source>
        <translation>%1 Cover heruntergeladen</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 already there</source>
        <translation>%1 schon vorhanden</translation>
    </message>
    <message>
        <source>%1 without a cover name</source>
        <translation>%1 ohne Cover-Namen</translation>
    </message>
    <message>
        <source>%1 failed (%2)</source>
        <translation>%1 fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <source> Cancelled before the end.</source>
        <translation> Vor dem Ende abgebrochen.</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>kein Netz</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der Zeit</translation>
    </message>
    <message>
        <source>no secure connection</source>
        <translation>keine sichere Verbindung</translation>
    </message>
    <message>
        <source>redirected to a non-HTTPS address</source>
        <translation>an eine Adresse ohne HTTPS umgeleitet</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>kestrova::CoverStore</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>The picture could not be converted: %1.</source>
        <translation>Das Bild konnte nicht umgewandelt werden: %1.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MB.</source>
        <translation>Das Bild ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The answer is not a PNG or JPEG picture.</source>
        <translation>Die Antwort ist kein PNG- oder JPEG-Bild.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>Das Bild konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>kestrova::CsvReader</name>
    <message>
        <source>The file is %1 MB; Kestrova imports files of up to %2 MB. Nothing was imported.</source>
        <translation>Die Datei ist %1 MB groß; Kestrova importiert Dateien bis %2 MB. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file is not a CSV text file. Nothing was imported.</source>
        <translation>Die Datei ist keine CSV-Textdatei. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file is empty. Nothing was imported.</source>
        <translation>Die Datei ist leer. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file&apos;s first line names no column &quot;Title&quot;, &quot;Game&quot; or &quot;Name&quot;, so Kestrova cannot tell which column holds the games. Nothing was imported.</source>
        <translation>Die erste Zeile der Datei nennt keine Spalte „Title“, „Game“ oder „Name“; Kestrova kann daher nicht erkennen, welche Spalte die Spiele enthält. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file holds no games after its first line. Nothing was imported.</source>
        <translation>Die Datei enthält nach ihrer ersten Zeile keine Spiele. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>kestrova::DataFolder</name>
    <message>
        <source>&quot;%1&quot; is in Kestrova&apos;s data folder. Earlier versions of Kestrova named the file of a save in progress like this, so it may be left over from a save that was cut short; it may also be a copy of your own. Kestrova leaves it alone and will not mention it again.</source>
        <translation>„%1“ liegt im Datenordner von Kestrova. Frühere Versionen von Kestrova benannten die Datei eines laufenden Speichervorgangs so; sie kann also von einem abgebrochenen Speichern übrig sein, aber auch eine eigene Kopie von Ihnen. Kestrova lässt sie in Ruhe und weist nicht wieder darauf hin.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;, left by an interrupted save: %2</source>
        <translation>„%1“, übrig von einem unterbrochenen Speichern, konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;: %2.</source>
        <translation>Der Datenordner „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The system names no folder for application data; Kestrova cannot keep your lists.</source>
        <translation>Das System nennt keinen Ordner für Programmdaten; Kestrova kann Ihre Listen nicht aufbewahren.</translation>
    </message>
</context>
<context>
    <name>kestrova::FactsPanel</name>
    <message>
        <source>Fun Facts</source>
        <translation>Fakten</translation>
    </message>
</context>
<context>
    <name>kestrova::FileDialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Choose a folder that exists.</source>
        <translation>Den Ordner „%1“ gibt es nicht. Wählen Sie einen vorhandenen Ordner.</translation>
    </message>
</context>
<context>
    <name>kestrova::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>000000 of 000000</source>
        <translation>000000 von 000000</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>kestrova::GamesPanel</name>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Remove From Collection</source>
        <translation>Aus der Sammlung entfernen</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>Gespeichert!!</translation>
    </message>
</context>
<context>
    <name>kestrova::HomeTab</name>
    <message>
        <source>Loop</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>XBOX Media Player</source>
        <translation>XBOX Media Player</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Kestrova Home</source>
        <translation>Kestrova-Website</translation>
    </message>
    <message>
        <source> Clock</source>
        <translation> Uhr</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>UnLoop</source>
        <translation>Einmal</translation>
    </message>
</context>
<context>
    <name>kestrova::ImportDialog</name>
    <message>
        <source> - Import</source>
        <translation> - Import</translation>
    </message>
    <message>
        <source>Import from %1 into your %2 list:</source>
        <extracomment>%1: the CSV file&apos;s name; %2: the console (&quot;XBOX 360&quot;)</extracomment>
        <translation>Aus %1 in Ihre %2-Liste importieren:</translation>
    </message>
    <message>
        <source>Import duplicates</source>
        <translation>Doppelte importieren</translation>
    </message>
    <message>
        <source>Also import the rows whose game is already in your list</source>
        <translation>Auch die Zeilen importieren, deren Spiel schon in Ihrer Liste steht</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceLock</name>
    <message>
        <source>the system names no folder for application data.</source>
        <translation>das System nennt keinen Ordner für Programmdaten.</translation>
    </message>
    <message>
        <source>Could not create the lock file &quot;%1&quot;: %2</source>
        <translation>Die Sperrdatei „%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>something that is not a lock file is in its place and cannot be replaced.</source>
        <translation>an ihrer Stelle liegt etwas anderes als eine Sperrdatei und lässt sich nicht ersetzen.</translation>
    </message>
    <message>
        <source>the data folder cannot be written to.</source>
        <translation>in den Datenordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; does not exist.</source>
        <translation>den Datenordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>the system refused to create it.</source>
        <translation>das System hat das Anlegen verweigert.</translation>
    </message>
    <message>
        <source>the file in its place cannot be replaced.</source>
        <translation>die Datei an ihrer Stelle lässt sich nicht ersetzen.</translation>
    </message>
</context>
<context>
    <name>kestrova::Links</name>
    <message>
        <source>Kestrova could not start a web browser to open this page:

%1

You can copy the address and open it in your browser.</source>
        <translation>Kestrova konnte keinen Webbrowser starten, um diese Seite zu öffnen:

%1

Sie können die Adresse kopieren und in Ihrem Browser öffnen.</translation>
    </message>
</context>
<context>
    <name>kestrova::MainWindow</name>
    <message>
        <source>About / Help</source>
        <translation>Info / Hilfe</translation>
    </message>
</context>
<context>
    <name>kestrova::MyStats</name>
    <message>
        <source>No condition</source>
        <translation>Ohne Zustand</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <source>Not yet owned: %1</source>
        <translation>Noch nicht in der Sammlung: %1</translation>
    </message>
    <message>
        <source>Not yet owned: %1 of %2 shown</source>
        <translation>Noch nicht in der Sammlung: %1 von %2 angezeigt</translation>
    </message>
</context>
<context>
    <name>kestrova::OwnCovers</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is not taken as a cover.</source>
        <translation>„%1“ ist größer als %2 MB und wird nicht als Cover übernommen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not taken as a cover. %2</source>
        <translation>„%1“ wird nicht als Cover übernommen. %2</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Die Antwort</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>A cover needs a catalogue game: pick the game from the list first. The custom row and titles typed by hand have no cover.</source>
        <translation>Ein Cover braucht ein Katalogspiel: Wählen Sie das Spiel zuerst aus der Liste. Die Zeile für eigene Einträge und von Hand getippte Titel haben kein Cover.</translation>
    </message>
    <message>
        <source>There is no cover of your own for this game.</source>
        <translation>Für dieses Spiel gibt es kein eigenes Cover.</translation>
    </message>
    <message>
        <source>The cover &quot;%1&quot; could not be removed: %2.</source>
        <translation>Das Cover „%1“ konnte nicht entfernt werden: %2.</translation>
    </message>
</context>
<context>
    <name>kestrova::PageFoot</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save To Phone / PC</source>
        <translation>Auf Telefon / PC speichern</translation>
    </message>
</context>
<context>
    <name>kestrova::PanelParts</name>
    <message>
        <source>The rest of this line (%L1 characters) is not shown; it is kept and saved as it is.</source>
        <translation>Der Rest dieser Zeile (%L1 Zeichen) wird nicht angezeigt; er bleibt erhalten und wird unverändert gespeichert.</translation>
    </message>
    <message>
        <source>A character the view cannot show (U+%1); it is kept and saved as it is.</source>
        <translation>Ein Zeichen, das die Ansicht nicht darstellen kann (U+%1); es bleibt erhalten und wird unverändert gespeichert.</translation>
    </message>
</context>
<context>
    <name>kestrova::PresetSuggestions</name>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Games whose titles hold the words typed</source>
        <translation>Spiele, deren Titel die eingegebenen Wörter enthalten</translation>
    </message>
</context>
<context>
    <name>kestrova::PrintOut</name>
    <message>
        <source>the printer</source>
        <translation>den Drucker</translation>
    </message>
    <message>
        <source>Could not print to %1: it refused the job.</source>
        <translation>Drucken auf %1 nicht möglich: Der Auftrag wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kestrova::ReleaseFacts</name>
    <message>
        <source> Released in the US on %1 </source>
        <translation> In den USA erschienen am %1 </translation>
    </message>
    <message>
        <source>%1%2 Days, %3 ago</source>
        <extracomment>The first line of a console&apos;s fact: &quot;• The XBOX was released 9160 Days, 05:04:03 ago&quot;</extracomment>
        <translation>%1%2 Tagen, %3</translation>
    </message>
</context>
<context>
    <name>kestrova::ResourcesPanel</name>
    <message>
        <source>Custom Edit - Add, Remove, Customize!</source>
        <translation>Selbst bearbeiten - Hinzufügen, Entfernen, Anpassen!</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Create Backup!</source>
        <translation>Sichern!</translation>
    </message>
    <message>
        <source>Restore Backup!</source>
        <translation>Wiederherstellen!</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Add the games of a spreadsheet&apos;s CSV file to this list</source>
        <translation>Die Spiele aus der CSV-Datei einer Tabellenkalkulation zu dieser Liste hinzufügen</translation>
    </message>
    <message>
        <source>Download Covers…</source>
        <translation>Cover herunterladen …</translation>
    </message>
    <message>
        <source>Box art for your games from the public libretro thumbnail set</source>
        <translation>Cover für Ihre Spiele aus der öffentlichen libretro-Cover-Sammlung</translation>
    </message>
    <message>
        <source>Caution!!</source>
        <translation>Achtung!!</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source> - Price guide from </source>
        <translation> - Preisführer von </translation>
    </message>
</context>
<context>
    <name>kestrova::SelectionPanel</name>
    <message>
        <source>Box art</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Zur Sammlung</translation>
    </message>
    <message>
        <source> banner</source>
        <translation>-Banner</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>You can add any info in this area you like, such as game condition, value, etc...</source>
        <translation>Hier können Sie beliebige Angaben eintragen, etwa Zustand, Wert usw.</translation>
    </message>
    <message>
        <source>Add To Wishlist</source>
        <translation>Auf die Wunschliste</translation>
    </message>
    <message>
        <source>Added and Saved!!</source>
        <translation>Hinzugefügt!!</translation>
    </message>
</context>
<context>
    <name>kestrova::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Loading.....</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>kestrova::StagedCopy</name>
    <message>
        <source>&quot;%1&quot; could not be replaced: %2</source>
        <translation>„%1“ konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Kestrova was stopped in the middle of %1.</source>
        <extracomment>%1: what was being done (&quot;creating the backup of your XBOX lists&quot;)</extracomment>
        <translation>Kestrova wurde mitten beim %1 beendet.</translation>
    </message>
    <message>
        <source> It has now finished it: %1 hold their new content.</source>
        <translation> Das ist jetzt nachgeholt: %1 haben ihren neuen Inhalt.</translation>
    </message>
    <message>
        <source> %1 hold their new content, but %2 were left as they were.

</source>
        <extracomment>%1: the files finished; %2: the files left as they were</extracomment>
        <translation> %1 haben ihren neuen Inhalt, aber %2 blieben, wie sie waren.

</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>creating the backup of your %1 lists</source>
        <translation>Sichern Ihrer %1-Listen</translation>
    </message>
    <message>
        <source>restoring your %1 lists from their backups</source>
        <translation>Wiederherstellen Ihrer %1-Listen aus den Sicherungen</translation>
    </message>
</context>
<context>
    <name>kestrova::StagedFile</name>
    <message>
        <source>save</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>create</source>
        <translation>angelegt</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>ersetzt</translation>
    </message>
    <message>
        <source>Could not %1 &quot;%2&quot;: %3</source>
        <extracomment>%1: what was done to the file (&quot;save&quot;, &quot;create&quot;, &quot;replace&quot;); %2: the file; %3: why</extracomment>
        <translation>„%2“ konnte nicht %1 werden: %3</translation>
    </message>
    <message>
        <source>a folder is in the way.</source>
        <translation>ein Ordner ist im Weg.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it.</source>
        <translation>daneben ließ sich keine temporäre Datei anlegen.</translation>
    </message>
    <message>
        <source>its permissions could not be kept.</source>
        <translation>ihre Zugriffsrechte konnten nicht erhalten werden.</translation>
    </message>
    <message>
        <source>the data could not be flushed to disk.</source>
        <translation>die Daten konnten nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>nothing was staged.</source>
        <translation>es war nichts vorbereitet.</translation>
    </message>
</context>
<context>
    <name>kestrova::Startup</name>
    <message>
        <source>Kestrova is already running.</source>
        <translation>Kestrova läuft bereits.</translation>
    </message>
    <message>
        <source>Your lists are locked by Kestrova on the computer &quot;%1&quot; (process %2), since %3.

Kestrova cannot check from here whether that copy is still running. If it is, two copies would overwrite each other&apos;s changes.

Take over the lock and start Kestrova?</source>
        <extracomment>%1: the computer&apos;s name; %2: the process number; %3: when the lock was taken</extracomment>
        <translation>Ihre Listen sind seit %3 von Kestrova auf dem Computer „%1“ (Prozess %2) gesperrt.

Kestrova kann von hier aus nicht prüfen, ob dieses Programm noch läuft. Wenn ja, würden zwei Programme gegenseitig ihre Änderungen überschreiben.

Die Sperre übernehmen und Kestrova starten?</translation>
    </message>
    <message>
        <source>

Kestrova cannot rule out that a second copy is working on the same lists, and saving may fail.</source>
        <translation>

Kestrova kann nicht ausschließen, dass ein zweites Kestrova dieselben Listen bearbeitet, und das Speichern kann fehlschlagen.</translation>
    </message>
</context>
<context>
    <name>kestrova::StatsPanel</name>
    <message>
        <source>My Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Games by condition</source>
        <translation>Spiele nach Zustand</translation>
    </message>
    <message>
        <source>Owned catalogue games by release year</source>
        <translation>Eigene Katalogspiele nach Erscheinungsjahr</translation>
    </message>
    <message>
        <source>Filter games not owned</source>
        <translation>Fehlende Spiele filtern</translation>
    </message>
    <message>
        <source>Type words of a title</source>
        <translation>Wörter eines Titels eingeben</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Catalogue games not owned</source>
        <translation>Katalogspiele, die Ihnen fehlen</translation>
    </message>
    <message>
        <source>Double-click a game or press Enter to pick it for adding</source>
        <translation>Doppelklicken Sie auf ein Spiel oder drücken Sie die Eingabetaste, um es zum Hinzufügen auszuwählen</translation>
    </message>
    <message>
        <source>Add To Wishlist</source>
        <translation>Auf die Wunschliste</translation>
    </message>
</context>
<context>
    <name>kestrova::TablePanel</name>
    <message>
        <source>Your games as a table</source>
        <translation>Ihre Spiele als Tabelle</translation>
    </message>
    <message>
        <source>Filter the games</source>
        <translation>Spiele filtern</translation>
    </message>
    <message>
        <source>Type words of a title or note</source>
        <translation>Wörter aus Titel oder Notiz eingeben</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Any condition</source>
        <translation>Jeder Zustand</translation>
    </message>
    <message>
        <source>No condition</source>
        <translation>Ohne Zustand</translation>
    </message>
    <message>
        <source>Double-click a game to show it in Your Games</source>
        <translation>Doppelklicken Sie auf ein Spiel, um es unter „Ihre Spiele“ zu zeigen</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>%1 of %2 games</source>
        <translation>%1 von %2 Spielen</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFile</name>
    <message>
        <source>it is not a regular file.</source>
        <translation>das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::UnsavedLists</name>
    <message>
        <source>Save them before Kestrova closes?</source>
        <translation>Vor dem Beenden von Kestrova speichern?</translation>
    </message>
    <message>
        <source>The restore reloads every list from its file, so these changes would be lost. Save them before the restore?</source>
        <translation>Beim Wiederherstellen wird jede Liste neu aus ihrer Datei geladen; dabei gingen diese Änderungen verloren. Vor dem Wiederherstellen speichern?</translation>
    </message>
    <message>
        <source>

The restore then replaces the %1 lists with their backups: the %1 changes are lost even when saved.</source>
        <extracomment>%1: the console whose lists are restored (&quot;XBOX&quot;)</extracomment>
        <translation>

Danach ersetzt das Wiederherstellen die %1-Listen durch ihre Sicherungen: Die Änderungen an %1 gehen auch gespeichert verloren.</translation>
    </message>
    <message>
        <source>These lists have changes that are not saved yet:

</source>
        <translation>Diese Listen haben Änderungen, die noch nicht gespeichert sind:

</translation>
    </message>
</context>
<context>
    <name>kestrova::WebPanes</name>
    <message>
        <source>Running as root, Kestrova cannot start its web view safely.</source>
        <translation>Als root kann Kestrova seine Webansicht nicht sicher starten.</translation>
    </message>
    <message>
        <source>This copy of Kestrova was built without the web view.</source>
        <translation>Diese Kestrova-Version wurde ohne Webansicht erstellt.</translation>
    </message>
    <message>
        <source>Kestrova cannot show its web view in its window on this display (%1).</source>
        <translation>Kestrova kann seine Webansicht auf dieser Anzeige (%1) nicht in seinem Fenster zeigen.</translation>
    </message>
    <message>
        <source>The built-in web view could not be started (%1).</source>
        <translation>Die eingebaute Webansicht konnte nicht gestartet werden (%1).</translation>
    </message>
    <message>
        <source>The built-in web view stopped unexpectedly.</source>
        <translation>Die eingebaute Webansicht wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The built-in web view stopped unexpectedly (exit code %1).</source>
        <translation>Die eingebaute Webansicht wurde unerwartet beendet (Exit-Code %1).</translation>
    </message>
    <message>
        <source>The built-in web view is missing (%1 was not found).</source>
        <translation>Die eingebaute Webansicht fehlt (%1 wurde nicht gefunden).</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowSettings</name>
    <message>
        <source>There is no config folder to keep the window&apos;s size in.</source>
        <translation>Es gibt keinen Einstellungsordner für die Fenstergröße.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>kestrova::WishlistPanel</name>
    <message>
        <source>Wishlist</source>
        <translation>Wunschliste</translation>
    </message>
    <message>
        <source>Games wanted</source>
        <translation>Gesuchte Spiele</translation>
    </message>
    <message>
        <source>Remove From Wishlist</source>
        <translation>Von der Wunschliste entfernen</translation>
    </message>
    <message>
        <source>I Bought It</source>
        <translation>Gekauft</translation>
    </message>
    <message>
        <source>Move the game to your collection</source>
        <translation>Das Spiel in Ihre Sammlung übernehmen</translation>
    </message>
    <message>
        <source>1 game wanted</source>
        <translation>1 Spiel gesucht</translation>
    </message>
    <message>
        <source>%1 games wanted</source>
        <translation>%1 Spiele gesucht</translation>
    </message>
</context>
<context>
    <name>kestrova::fixed</name>
    <message>
        <source>Select Your Game                                                                       Optional Information</source>
        <translation>Spiel auswählen                                                                       Weitere Angaben</translation>
    </message>
    <message>
        <source>This area allows you to select a game from the drop down<byte value="xd"/>
list above. It contains a list of all officially released US<byte value="xd"/>
games. If a game is missing you can add it to your list by <byte value="xd"/>
selecting the custom preset and filling in the info manually<byte value="xd"/>
(or use the custom edit feature below). Then click the <byte value="xd"/>
&quot;Add To Collection&quot; button to add &amp; save the game.<byte value="xd"/>
</source>
        <translation>Hier wählen Sie ein Spiel aus der Liste oben. Sie enthält<byte value="xd"/>
alle offiziell in den USA erschienenen Spiele. Fehlt ein<byte value="xd"/>
Spiel, wählen Sie den Eintrag „Custom“ und tragen die<byte value="xd"/>
Angaben von Hand ein (oder nutzen Sie unten „Selbst<byte value="xd"/>
bearbeiten“). Klicken Sie dann auf „Zur Sammlung“, um<byte value="xd"/>
das Spiel hinzuzufügen und zu speichern.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>You can manually edit your collection to add games that are not included in the preset <byte value="xd"/>
list, remove games that you already added or add optional information. Use the <byte value="xd"/>
&quot;Save Changes&quot; button below your list to save changes. If adding more information <byte value="xd"/>
always begin on the same line the game is on, as the game list will automatically <byte value="xd"/>
alphabetize it&apos;self.                                          Hint: ALT + 7 (on number pad) makes a • <byte value="xd"/>
<byte value="xd"/>
The System/Accessories area is different you can put anything on any line.  Use the<byte value="xd"/>
&quot;Save Changes&quot; button under that list to save your changes.   <byte value="xd"/>
</source>
        <translation>Sie können Ihre Sammlung von Hand bearbeiten: Spiele hinzufügen, die nicht in der <byte value="xd"/>
Liste stehen, bereits eingetragene Spiele entfernen oder Angaben ergänzen. Speichern <byte value="xd"/>
Sie mit dem Knopf „Änderungen speichern“ unter Ihrer Liste. Ergänzen Sie Angaben <byte value="xd"/>
immer in der Zeile des Spiels, denn die Spieleliste sortiert sich von selbst <byte value="xd"/>
alphabetisch.                                          Tipp: ALT + 7 (Ziffernblock) ergibt ein • <byte value="xd"/>
<byte value="xd"/>
Bei Konsolen/Zubehör ist das anders: Dort darf in jeder Zeile alles stehen. Speichern<byte value="xd"/>
Sie mit dem Knopf „Änderungen speichern“ unter dieser Liste.   <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>If you like this program consider donating by clicking the donate button on the right.<byte value="xd"/>
<byte value="xd"/>
Help keep this project alive! Thank You!<byte value="xd"/>
</source>
        <translation>Wenn Ihnen dieses Programm gefällt, unterstützen Sie es mit einer Spende über den Knopf rechts.<byte value="xd"/>
<byte value="xd"/>
Helfen Sie mit, dieses Projekt am Leben zu halten! Vielen Dank!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>•  Forums - Xbox Scene</source>
        <translation>•  Foren - Xbox Scene</translation>
    </message>
    <message>
        <source>•  Kestrova - Home Page</source>
        <translation>•  Kestrova - Startseite</translation>
    </message>
    <message>
        <source>•  Download Other Programs by: Dovrik</source>
        <translation>•  Weitere Programme von: Dovrik</translation>
    </message>
    <message>
        <source>Program Name: Kestrova<byte value="xd"/>
Program Version: %1<byte value="xd"/>
Program Description: Helps keep track of your XBOX collection.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Contact: %2 - %3<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Help: For help using this program please referr to the video<byte value="xd"/>
guide. It should answer any questions you might have on how to<byte value="xd"/>
use it. If your questions are not answered or you have suggestions<byte value="xd"/>
please feel free to contact me.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Video guide and update notifier require a online connection.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Kestrova was written by %2 (%3).<byte value="xd"/>
This program comes with ABSOLUTELY NO WARRANTY.<byte value="xd"/>
This is free software, and you are welcome to redistribute it<byte value="xd"/>
under certain conditions.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
I hope you enjoy using Kestrova and find it usefull.<byte value="xd"/>
If you paid for this program, ask for your money back.<byte value="xd"/>
</source>
        <extracomment>%1: the version; %2: the maker; %3: the maker&apos;s address. Keep each line&apos;s CR LF.</extracomment>
        <translation>Programmname: Kestrova<byte value="xd"/>
Programmversion: %1<byte value="xd"/>
Beschreibung: Hilft Ihnen, den Überblick über Ihre XBOX-Sammlung zu behalten.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Kontakt: %2 - %3<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Hilfe: Hilfe zur Bedienung dieses Programms finden Sie in der<byte value="xd"/>
Videoanleitung. Sie sollte alle Fragen zur Bedienung<byte value="xd"/>
beantworten. Wenn Ihre Frage offen bleibt oder Sie Vorschläge<byte value="xd"/>
haben, schreiben Sie mir gern.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Videoanleitung und Update-Hinweise brauchen eine Internetverbindung.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Kestrova wurde von %2 (%3) geschrieben.<byte value="xd"/>
Dieses Programm wird OHNE JEGLICHE GARANTIE bereitgestellt.<byte value="xd"/>
Es ist freie Software, und Sie dürfen es unter bestimmten<byte value="xd"/>
Bedingungen weitergeben.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Ich hoffe, Kestrova macht Ihnen Freude und ist Ihnen nützlich.<byte value="xd"/>
Wenn Sie für dieses Programm bezahlt haben, verlangen Sie Ihr Geld zurück.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 - Video Game Reviews and Much More.</source>
        <extracomment>%1: the review channel&apos;s name</extracomment>
        <translation>%1 - Spieletests und vieles mehr.</translation>
    </message>
</context>
</TS>
