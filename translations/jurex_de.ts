<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>CJurexApp</name>
    <message>
        <location filename="../app/JurexApp.cpp" line="+36" />
        <source>Console Already Running</source>
        <translation>Konsole läuft bereits</translation>
    </message>
    <message>
        <location line="+1" />
        <source>
  A judging console is already running for this user.  
  Only one can run at a time: go on in its window.  

</source>
        <translation>
  Für diesen Benutzer läuft bereits eine Wertungskonsole.  
  Es kann nur eine zur Zeit laufen: Arbeiten Sie in ihrem Fenster weiter.  

</translation>
    </message>
</context>
<context>
    <name>CJurexDlg</name>
    <message>
        <location filename="../ui/mainwindow/JurexDlg.cpp" line="+134" />
        <source>Judge %1 panel</source>
        <translation>Feld von Juror %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Score display</source>
        <translation>Wertungsanzeige</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>History file</source>
        <translation>Verlaufsdatei</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Plug keypads in - click 'Setup Keypads'</source>
        <translation>Ziffernblöcke anschließen - 'Blöcke zuordnen' klicken</translation>
    </message>
    <message>
        <location line="+78" />
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>
  The keyboard input (%1) could not be started:  
  no keypad or keyboard key will reach the console.  
  Close the console and start it again, or start it with --input=onscreen.  

</source>
        <translation>
  Die Tastatureingabe (%1) konnte nicht gestartet werden:  
  keine Taste eines Ziffernblocks oder einer Tastatur erreicht die Konsole.  
  Schließen Sie die Konsole und starten Sie sie neu, oder starten Sie sie mit --input=onscreen.  

</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Keyboard Input</source>
        <translation>Tastatureingabe</translation>
    </message>
    <message>
        <location line="+160" />
        <source>
  The help page cannot be found.  
  Install the console again, or start it from its source folder.  

</source>
        <translation>
  Die Hilfeseite wurde nicht gefunden.  
  Installieren Sie die Konsole neu, oder starten Sie sie aus ihrem Quellordner.  

</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+4" />
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="-2" />
        <source>
  The help page cannot be opened.  
  No program to show it was found (xdg-open, from xdg-utils).  

</source>
        <translation>
  Die Hilfeseite kann nicht geöffnet werden.  
  Es wurde kein Programm gefunden, das sie anzeigt (xdg-open aus xdg-utils).  

</translation>
    </message>
</context>
<context>
    <name>CStartupOptionsDlg</name>
    <message>
        <location filename="../settings/StartupOptionsDlg.cpp" line="+23" />
        <source>
  Warning: Could not write to the registry to save settings.  

</source>
        <translation>
  Warnung: Die Einstellungen konnten nicht in die Registrierung geschrieben werden.  

</translation>
    </message>
    <message>
        <location line="+2" />
        <source>
  Warning: Could not write to the settings file to save settings.  
  %1: %2  

</source>
        <translation>
  Warnung: Die Einstellungen konnten nicht in die Einstellungsdatei geschrieben werden.  
  %1: %2  

</translation>
    </message>
    <message>
        <location line="+98" />
        <source>1.0 - 10.0</source>
        <translation>1,0 - 10,0</translation>
    </message>
    <message>
        <location line="+0" />
        <source>1 - 10</source>
        <translation>1 - 10</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1.0 - 100.0</source>
        <translation>1,0 - 100,0</translation>
    </message>
    <message>
        <location line="+0" />
        <source>1 - 100</source>
        <translation>1 - 100</translation>
    </message>
    <message>
        <location line="+24" />
        <source>
  AutoSave History List has been selected. A file must be specified  
  in the 'Location'.  

</source>
        <translation>
  Das automatische Speichern des Verlaufs ist gewählt. Unter 'Speicherort'  
  muss eine Datei angegeben werden.  

</translation>
    </message>
    <message>
        <location line="+1" />
        <source>AutoSave History List</source>
        <translation>Verlauf automatisch speichern</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Save Settings Warning</source>
        <translation>Warnung beim Speichern der Einstellungen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+18" />
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Where the keypads are read from: x11 (XInput 2 on an X server), evdev (/dev/input, for Wayland or a text console) or onscreen (keypads drawn on the screen). Without it the console takes the first that can tell keypads apart.</source>
        <translation>Woher die Ziffernblöcke gelesen werden: x11 (XInput 2 auf einem X-Server), evdev (/dev/input, für Wayland oder eine Textkonsole) oder onscreen (auf dem Bildschirm gezeichnete Ziffernblöcke). Ohne diese Option nimmt die Konsole die erste Quelle, die Ziffernblöcke unterscheiden kann.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>source</source>
        <translation>quelle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Lets the judges' phones be keypads from the start: serves the phone page on the local network, on the port given (default %1; 0 takes any free port).</source>
        <translation>Macht die Handys der Juroren von Anfang an zu Ziffernblöcken: stellt die Handyseite im lokalen Netz bereit, auf dem angegebenen Port (Vorgabe %1; 0 nimmt einen beliebigen freien Port).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An address of this machine to serve the phone page on; may be given more than once. Without it the page is served on the loopback and local-network addresses only, never on a public one.</source>
        <translation>Eine Adresse dieses Rechners, auf der die Handyseite bereitgestellt wird; darf mehrmals angegeben werden. Ohne sie wird die Seite nur auf der Loopback-Adresse und den Adressen im lokalen Netz bereitgestellt, nie auf einer öffentlichen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A competition evening: opens the entry list at path, a CSV file (.csv) with a header row or a folder of pictures, and shows each entry on the audience screen as it is voted.</source>
        <translation>Ein Wettbewerbsabend: öffnet die Beitragsliste unter pfad, eine CSV-Datei (.csv) mit Kopfzeile oder einen Ordner mit Bildern, und zeigt jeden Beitrag auf dem Publikumsbildschirm, während er gewertet wird.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>path</source>
        <translation>pfad</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The screen the audience window fills, counted from 0. Without it: a second screen if there is one, else a window beside the console.</source>
        <translation>Der Bildschirm, den das Publikumsfenster füllt, gezählt ab 0. Ohne diese Option: ein zweiter Bildschirm, falls vorhanden, sonst ein Fenster neben der Konsole.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Judging console for scored competitions: every judge scores on a numeric keypad of his own.</source>
        <translation>Wertungskonsole für Wettbewerbe: Jeder Juror wertet auf einem eigenen Ziffernblock.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument '%1'.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Unknown keyboard source '%1': use x11, evdev or onscreen.</source>
        <translation>Unbekannte Tastaturquelle '%1': x11, evdev oder onscreen verwenden.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The port of --web-keypads must be a number from 0 to 65535.</source>
        <translation>Der Port von --web-keypads muss eine Zahl von 0 bis 65535 sein.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>'%1' is no IP address (--web-keypads-address).</source>
        <translation>'%1' ist keine IP-Adresse (--web-keypads-address).</translation>
    </message>
    <message>
        <location line="+11" />
        <source>No entry list after '--entries'.</source>
        <translation>Keine Beitragsliste nach '--entries'.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Unknown screen '%1' for '--audience-screen': use 0, 1, 2, ...</source>
        <translation>Unbekannter Bildschirm '%1' für '--audience-screen': 0, 1, 2, ... verwenden</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
</context>
<context>
    <name>CompetitionTexts</name>
    <message>
        <location filename="../competition/CompetitionTexts.cpp" line="+12" />
        <source>The list holds no entries.</source>
        <translation>Die Liste enthält keine Beiträge.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The header row has no File column, so no entry has a picture.</source>
        <translation>Die Kopfzeile hat keine Spalte File, daher hat kein Beitrag ein Bild.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The header row has no Title column, so no entry has a title.</source>
        <translation>Die Kopfzeile hat keine Spalte Title, daher hat kein Beitrag einen Titel.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The header row names the column %1 twice; the first one is used.</source>
        <translation>Die Kopfzeile nennt die Spalte %1 zweimal; die erste wird verwendet.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The folder holds no pictures (JPEG, PNG, TIFF or WebP files).</source>
        <translation>Der Ordner enthält keine Bilder (JPEG-, PNG-, TIFF- oder WebP-Dateien).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A quoted field is not closed before the end of the list.</source>
        <translation>Ein Feld in Anführungszeichen wird vor dem Ende der Liste nicht geschlossen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The row holds text that is not UTF-8; it shows with replacement marks.</source>
        <translation>Die Zeile enthält Text, der nicht UTF-8 ist; er wird mit Ersatzzeichen gezeigt.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The row has %1 fields but the header row only %2; the extra fields are left out.</source>
        <translation>Die Zeile hat %1 Felder, die Kopfzeile aber nur %2; die überzähligen Felder werden ausgelassen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Entry %1 names no file.</source>
        <translation>Beitrag %1 nennt keine Datei.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Entry %1: the file "%2" does not exist.</source>
        <translation>Beitrag %1: Die Datei "%2" existiert nicht.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Entry %1: the file "%2" cannot be read as a picture.</source>
        <translation>Beitrag %1: Die Datei "%2" kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Entry %1: the file "%2" is also the picture of row %3.</source>
        <translation>Beitrag %1: Die Datei "%2" ist auch das Bild von Zeile %3.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The entry id %1 is also the id of row %2.</source>
        <translation>Die Beitragskennung %1 ist auch die Kennung von Zeile %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Entry %1 has no title.</source>
        <translation>Beitrag %1 hat keinen Titel.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The name "%1" does not fit NN_Title_Author, Title_Author or Title.</source>
        <translation>Der Name "%1" passt nicht zu NN_Titel_Autor, Titel_Autor oder Titel.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>
  The entry list %1  
  has changed since this run was saved.  

  The run goes on with the entries as they were then,  
  so that every score stays with its picture.  
  Open the list again after the evening to see the changes.  

</source>
        <translation>
  Die Beitragsliste %1  
  wurde geändert, seit diese Runde gespeichert wurde.  

  Die Runde geht mit den Beiträgen weiter, wie sie damals waren,  
  damit jede Wertung bei ihrem Bild bleibt.  
  Öffnen Sie die Liste nach dem Abend erneut, um die Änderungen zu sehen.  

</translation>
    </message>
    <message>
        <location line="+9" />
        <source>
  The entry list %1  
  cannot be read any more.  

  The run goes on with the entries as they were when it was saved.  

</source>
        <translation>
  Die Beitragsliste %1  
  kann nicht mehr gelesen werden.  

  Die Runde geht mit den Beiträgen weiter, wie sie beim Speichern waren.  

</translation>
    </message>
    <message>
        <location line="+7" />
        <source>
  The competition of this run could not be taken up from its journal.  
  The votes are restored; open the entries again to go on with them.  

</source>
        <translation>
  Der Wettbewerb dieser Runde konnte nicht aus ihrem Protokoll übernommen werden.  
  Die Wertungen sind wiederhergestellt; öffnen Sie die Beiträge erneut, um mit ihnen weiterzumachen.  

</translation>
    </message>
    <message>
        <location line="+8" />
        <source>1st</source>
        <comment>award</comment>
        <translation>1. Preis</translation>
    </message>
    <message>
        <location line="+0" />
        <source>2nd</source>
        <comment>award</comment>
        <translation>2. Preis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3rd</source>
        <comment>award</comment>
        <translation>3. Preis</translation>
    </message>
    <message>
        <location line="+0" />
        <source>HC</source>
        <comment>award: highly commended</comment>
        <translation>Anerkennung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Yes</source>
        <comment>accepted</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All entries</source>
        <translation>Alle Beiträge</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tie-break Round</source>
        <translation>Stechrunde</translation>
    </message>
    <message>
        <location line="+8" />
        <source> and </source>
        <comment>the last of a list</comment>
        <translation> und </translation>
    </message>
    <message>
        <location line="+10" />
        <source>
  %1  
  are tied at %2 across place %3 in %4.  

  Vote them again as a tie-break round?  
  Only these entries are shown and voted; their first scores stay.  

</source>
        <translation>
  %1  
  liegen gleichauf auf %2 über Platz %3 hinweg in %4.  

  Sie in einer Stechrunde neu werten?  
  Nur diese Beiträge werden gezeigt und gewertet; ihre ersten Wertungen bleiben.  

</translation>
    </message>
    <message>
        <location line="+7" />
        <source>
  No entries are tied across place %1 in %2.  

</source>
        <translation>
  Keine Beiträge liegen über Platz %1 hinweg gleichauf in %2.  

</translation>
    </message>
    <message>
        <location line="+4" />
        <source>
  Tie-break round %1 is being voted.  
  End it before another round starts.  

</source>
        <translation>
  Stechrunde %1 wird gewertet.  
  Beenden Sie sie, bevor eine weitere Runde beginnt.  

</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="../res/AboutTemplate.cpp" line="+20" />
        <location filename="../res/SplashTemplate.cpp" line="+28" />
        <location filename="../res/StartupOptionsTemplate.cpp" line="+38" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Website:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location filename="../res/Branding.h" line="+25" />
        <source>About Judge System K42</source>
        <translation>Über Judge System K42</translation>
    </message>
    <message>
        <location filename="../res/MainWindowTemplate.cpp" line="+25" />
        <source>R e s e t   V o t i n g   (s p a c e   b a r)</source>
        <translation>W e r t u n g   z u r ü c k s e t z e n   (L e e r t a s t e)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Numeric</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>In / Out</source>
        <translation>Ja / Nein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Setup
Keypads</source>
        <translation>Blöcke
zuordnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start
Voting</source>
        <translation>Wertung
starten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Revoke
Last Vote</source>
        <translation>Wertung
streichen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save
History</source>
        <translation>Verlauf
speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Judge 1</source>
        <translation>Juror 1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Judge 2</source>
        <translation>Juror 2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Judge 3</source>
        <translation>Juror 3</translation>
    </message>
    <message>
        <location line="+6" />
        <source> History</source>
        <translation> Verlauf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Judge 4</source>
        <translation>Juror 4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Judge 5</source>
        <translation>Juror 5</translation>
    </message>
    <message>
        <location filename="../res/StartupOptionsTemplate.cpp" line="-26" />
        <source>Vantor Judging System Startup Options</source>
        <translation>Vantor Judging System - Startoptionen</translation>
    </message>
    <message>
        <location line="+16" />
        <source>&amp;Automatically save History List every three votes:</source>
        <translation>&amp;Alle drei Wertungen speichern:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>1 - 10</source>
        <translation>1 - 10</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1 - 100</source>
        <translation>1 - 100</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Allow &amp;Decimal Point</source>
        <translation>Mit &amp;Komma</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Judge Options</source>
        <translation>Juroren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of &amp;Judges:</source>
        <translation>Anzahl &amp;Juroren:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Hide Judges Scores:</source>
        <translation>Noten &amp;verbergen:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Round Total Score:</source>
        <translation>Ergebnis &amp;runden:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add &amp;Total Score:</source>
        <translation>&amp;Summe statt Mittel:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>AutoSave History List</source>
        <translation>Verlauf automatisch speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Location:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Score Range</source>
        <translation>&amp;Wertungsbereich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Zero Vote Option:</source>
        <translation>&amp;Null erlauben:</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../competition/EntryListReader.cpp" line="+71" />
        <source>There is no file or folder %1.</source>
        <translation>Es gibt keine Datei und keinen Ordner %1.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 is neither a CSV entry list (a .csv file) nor a folder of pictures.</source>
        <translation>%1 ist weder eine CSV-Beitragsliste (eine .csv-Datei) noch ein Ordner mit Bildern.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The entry list %1 cannot be read: %2</source>
        <translation>Die Beitragsliste %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>EvdevAccess</name>
    <message>
        <location filename="../platform/evdev/EvdevAccess.cpp" line="+15" />
        <source>Reading keyboards needs membership of the 'input' group (sudo usermod -aG input $USER, then log in again) or a udev rule that gives your user read access to keyboards.</source>
        <translation>Zum Lesen der Tastaturen ist die Mitgliedschaft in der Gruppe 'input' nötig (sudo usermod -aG input $USER, dann neu anmelden) oder eine udev-Regel, die Ihrem Benutzer Lesezugriff auf Tastaturen gibt.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>No input devices were found in %1.</source>
        <translation>In %1 wurden keine Eingabegeräte gefunden.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The input devices in %1 cannot be read: permission denied for %2.</source>
        <translation>Die Eingabegeräte in %1 können nicht gelesen werden: Zugriff verweigert für %2.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Some input devices cannot be opened: %1.</source>
        <translation>Einige Eingabegeräte können nicht geöffnet werden: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>None of the %n input devices in %1 is a keyboard.</source>
        <translation>
            <numerusform>Das %n Eingabegerät in %1 ist keine Tastatur.</numerusform><numerusform>Keines der %n Eingabegeräte in %1 ist eine Tastatur.</numerusform></translation>
    </message>
    <message>
        <location line="+9" />
        <source>Some keyboards cannot be read: permission denied for%1.</source>
        <translation>Einige Tastaturen können nicht gelesen werden: Zugriff verweigert für%1.</translation>
    </message>
</context>
<context>
    <name>EvdevKeyboardSource</name>
    <message numerus="yes">
        <location filename="../platform/evdev/EvdevKeyboardSource.cpp" line="+88" />
        <source>evdev: reading %n keyboard device(s) in %1.</source>
        <translation>
            <numerusform>evdev: liest %n Tastatur in %1.</numerusform><numerusform>evdev: liest %n Tastaturen in %1.</numerusform></translation>
    </message>
</context>
<context>
    <name>HistoryFileRequest</name>
    <message>
        <location filename="../history/HistoryFileRequest.h" line="+12" />
        <source>Save History as a CSV File</source>
        <translation>Verlauf als CSV-Datei speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*||</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>HistoryFileSave</name>
    <message>
        <location filename="../history/HistoryFileSave.cpp" line="+12" />
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>HistoryLines</name>
    <message>
        <location filename="../history/HistoryLines.cpp" line="+14" />
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <location line="+5" />
        <source>J%1</source>
        <comment>the column of judge %1</comment>
        <translation>J%1</translation>
    </message>
    <message>
        <location line="+58" />
        <location line="+5" />
        <source> AutoSave History to: %1</source>
        <translation> Verlauf wird automatisch gespeichert in: %1</translation>
    </message>
    <message>
        <location line="-4" />
        <source> History: Not Saved</source>
        <translation> Verlauf: nicht gespeichert</translation>
    </message>
    <message>
        <location line="+5" />
        <source> History saved to: %1</source>
        <translation> Verlauf gespeichert in: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source> History has changed: %1</source>
        <translation> Verlauf geändert: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>  The log has the details:  
  %1  

</source>
        <translation>  Die Einzelheiten stehen im Protokoll des Programms:  
  %1  

</translation>
    </message>
    <message>
        <location line="+6" />
        <source>another editor like Excel or notepad</source>
        <translation>einem anderen Programm wie Excel oder Notepad</translation>
    </message>
    <message>
        <location line="+2" />
        <source>another program like a spreadsheet or text editor</source>
        <translation>einem anderen Programm wie einer Tabellenkalkulation oder einem Texteditor</translation>
    </message>
    <message>
        <location line="+2" />
        <source>
  Could not access file %1 when saving the history list.  
  %2: %3  

  Make sure it is not open in %4  
  and then try saving the history list again.  

</source>
        <translation>
  Beim Speichern des Verlaufs konnte nicht auf die Datei %1 zugegriffen werden.  
  %2: %3  

  Stellen Sie sicher, dass sie nicht in %4 geöffnet ist,  
  und speichern Sie den Verlauf dann erneut.  

</translation>
    </message>
</context>
<context>
    <name>JournalRecovery</name>
    <message>
        <location filename="../history/JournalRecovery.cpp" line="+22" />
        <source>yyyy-MM-dd 'at' HH:mm</source>
        <translation>dd.MM.yyyy 'um' HH:mm</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message numerus="yes">
        <location filename="../history/JournalTexts.cpp" line="+44" />
        <source>
  The %n votes that were not restored are saved in  
  %1  

</source>
        <translation>
            <numerusform>
  Die %n nicht wiederhergestellte Wertung ist gespeichert in  
  %1  

</numerusform><numerusform>
  Die %n nicht wiederhergestellten Wertungen sind gespeichert in  
  %1  

</numerusform></translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>
  The %n votes that were not restored could not be written to a file.  
</source>
        <translation>
            <numerusform>
  Die %n nicht wiederhergestellte Wertung konnte in keine Datei geschrieben werden.  
</numerusform><numerusform>
  Die %n nicht wiederhergestellten Wertungen konnten in keine Datei geschrieben werden.  
</numerusform></translation>
    </message>
    <message>
        <location line="+2" />
        <source>  Their journal is kept as  
  %1  
</source>
        <translation>  Ihr Protokoll bleibt erhalten als  
  %1  
</translation>
    </message>
    <message>
        <location line="+5" />
        <source>
  The vote journal of an earlier run cannot be read.  
</source>
        <translation>
  Das Wertungsprotokoll einer früheren Runde kann nicht gelesen werden.  
</translation>
    </message>
    <message>
        <location line="-24" />
        <location line="+25" />
        <source>  It could not be set aside and will be replaced.  
</source>
        <translation>  Es konnte nicht beiseitegelegt werden und wird ersetzt.  
</translation>
    </message>
    <message>
        <location line="-50" />
        <source>
  The last judging run did not end normally.  
</source>
        <translation>
  Die letzte Wertungsrunde wurde nicht normal beendet.  
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>  Its journal holds 1 vote, cast on %1.  
</source>
        <translation>  Ihr Protokoll enthält 1 Wertung, abgegeben am %1.  
</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>  Its journal holds %n votes, the last cast on %1.  
</source>
        <translation>
            <numerusform>  Ihr Protokoll enthält %n Wertung, abgegeben am %1.  
</numerusform><numerusform>  Ihr Protokoll enthält %n Wertungen, die letzte abgegeben am %1.  
</numerusform></translation>
    </message>
    <message>
        <location line="+4" />
        <source>
  Restore it and continue that run?  

</source>
        <translation>
  Wiederherstellen und die Runde fortsetzen?  

</translation>
    </message>
    <message>
        <location line="+1" />
        <source>
  Restore them and continue that run?  

</source>
        <translation>
  Wiederherstellen und die Runde fortsetzen?  

</translation>
    </message>
    <message>
        <location line="+12" />
        <source>  Its journal was damaged after vote %1: what follows cannot be read.  
</source>
        <translation>  Ihr Protokoll ist nach Wertung %1 beschädigt: was folgt, kann nicht gelesen werden.  
</translation>
    </message>
    <message>
        <location line="+4" />
        <source>  The damaged journal was set aside as  
  %1  
</source>
        <translation>  Das beschädigte Protokoll wurde beiseitegelegt als  
  %1  
</translation>
    </message>
    <message>
        <location line="+25" />
        <source>  It was set aside as  
  %1  
</source>
        <translation>  Es wurde beiseitegelegt als  
  %1  
</translation>
    </message>
    <message>
        <location line="+5" />
        <source>
  The vote journal cannot be written in  
  %1  

  Judging goes on, but votes that are not saved in the history file  
  would be lost if the program or the computer stopped.  

</source>
        <translation>
  Das Wertungsprotokoll kann nicht geschrieben werden in  
  %1  

  Die Wertung geht weiter, aber Wertungen, die nicht in der Verlaufsdatei gespeichert sind,  
  gingen verloren, wenn das Programm oder der Computer stehen bliebe.  

</translation>
    </message>
    <message>
        <location filename="../history/JournalTexts.h" line="+11" />
        <source>Restore Unsaved Votes</source>
        <translation>Ungespeicherte Wertungen wiederherstellen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unsaved Votes Recovered</source>
        <translation>Ungespeicherte Wertungen gesichert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Vote Journal</source>
        <translation>Wertungsprotokoll</translation>
    </message>
</context>
<context>
    <name>JudgingHistory</name>
    <message>
        <location filename="../history/JudgingHistory.cpp" line="+16" />
        <source>
  Are you sure you want to revoke the last vote?  

</source>
        <translation>
  Möchten Sie die letzte Wertung wirklich zurücknehmen?  

</translation>
    </message>
    <message>
        <location line="+1" />
        <source>
  Are you sure you want to restart the voting process?  
  This will clear the history list, set the picture count to 1,  
  and reset the filename that the history list is saved to.  

  If AutoSave is set for the History List, you will be prompted 
  next to select a new filename. 
</source>
        <translation>
  Möchten Sie die Wertung wirklich neu beginnen?  
  Dabei wird der Verlauf geleert, die Bildnummer auf 1 gesetzt  
  und der Dateiname zurückgesetzt, unter dem der Verlauf gespeichert wird.  

  Ist das automatische Speichern des Verlaufs gewählt, werden Sie 
  anschließend nach einem neuen Dateinamen gefragt. 
</translation>
    </message>
    <message>
        <location line="+6" />
        <source>
  Are you sure you want to exit?  
</source>
        <translation>
  Möchten Sie das Programm wirklich beenden?  
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>
  No history filename was selected. History list will not be saved.</source>
        <translation>
  Es wurde kein Dateiname für den Verlauf gewählt. Der Verlauf wird nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>
  No history filename was selected. Autosave will be shut off.</source>
        <translation>
  Es wurde kein Dateiname für den Verlauf gewählt. Das automatische Speichern wird abgeschaltet.</translation>
    </message>
    <message>
        <location line="+77" />
        <source>Revoke Last Vote</source>
        <translation>Letzte Wertung zurücknehmen</translation>
    </message>
    <message>
        <location line="+34" />
        <location line="+19" />
        <source>Save History List</source>
        <translation>Verlauf speichern</translation>
    </message>
    <message>
        <location line="+31" />
        <source>File Write Error</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Set History List Filename</source>
        <translation>Dateiname für den Verlauf</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Restart Voting</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <location line="+28" />
        <source>  1 vote is not in a saved history file.  
</source>
        <translation>  1 Wertung ist in keiner gespeicherten Verlaufsdatei.  
</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>  %n votes are not in a saved history file.  
</source>
        <translation>
            <numerusform>  %n Wertung ist in keiner gespeicherten Verlaufsdatei.  
</numerusform><numerusform>  %n Wertungen sind in keiner gespeicherten Verlaufsdatei.  
</numerusform></translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit Vantor Judging System</source>
        <translation>Vantor Judging System beenden</translation>
    </message>
</context>
<context>
    <name>JurexApp</name>
    <message>
        <location filename="../app/JurexApp.cpp" line="+44" />
        <source>no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set (start it in a desktop session, or choose a Qt platform with QT_QPA_PLATFORM)</source>
        <translation>keine Anzeige, auf der ein Fenster geöffnet werden kann: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (in einer Desktop-Sitzung starten oder mit QT_QPA_PLATFORM eine Qt-Plattform wählen)</translation>
    </message>
</context>
<context>
    <name>KeyboardSources</name>
    <message>
        <location filename="../platform/KeyboardSources.cpp" line="+21" />
        <source>The X server is XWayland, where every keyboard looks like one device, so keypads cannot be told apart through X11.</source>
        <translation>Der X-Server ist XWayland, wo alle Tastaturen wie ein Gerät aussehen; über X11 lassen sich Ziffernblöcke daher nicht unterscheiden.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>To use real keypads, give this user read access to /dev/input (the 'input' group or a udev rule) and start with --input=evdev.</source>
        <translation>Um echte Ziffernblöcke zu verwenden, geben Sie diesem Benutzer Lesezugriff auf /dev/input (Gruppe 'input' oder eine udev-Regel) und starten Sie mit --input=evdev.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Keyboard input: %1</source>
        <translation>Tastatureingabe: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keyboard input: on-screen keypads.</source>
        <translation>Tastatureingabe: Ziffernblöcke auf dem Bildschirm.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Keyboard input '%1' is not available on this system.</source>
        <translation>Die Tastatureingabe '%1' ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keyboard input '%1' is not available: %2</source>
        <translation>Die Tastatureingabe '%1' ist nicht verfügbar: %2</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Warning: %1 Start with --input=evdev instead.</source>
        <translation>Warnung: %1 Starten Sie stattdessen mit --input=evdev.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Unknown keyboard input '%1': use x11, evdev or onscreen.</source>
        <translation>Unbekannte Tastatureingabe '%1': x11, evdev oder onscreen verwenden.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>No keyboard can be read on its own here.</source>
        <translation>Hier lässt sich keine Tastatur einzeln lesen.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Keyboard input: Raw Input.</source>
        <translation>Tastatureingabe: Raw Input.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Keyboard Input</source>
        <translation>Tastatureingabe</translation>
    </message>
</context>
<context>
    <name>KeypadAssignment</name>
    <message>
        <location filename="../core/KeypadAssignment.cpp" line="+23" />
        <source>Press Judge %1 Keypad</source>
        <translation>Juror %1: Taste drücken</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Keypad Assigned</source>
        <translation>Zugeordnet</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Press Main Computer Keyboard</source>
        <translation>Taste auf der Haupttastatur drücken</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Setup Is Complete - Click 'Start Voting'</source>
        <translation>Zuordnung fertig - 'Wertung starten' klicken</translation>
    </message>
</context>
<context>
    <name>KeypadIncidents</name>
    <message>
        <location filename="../core/KeypadIncidents.cpp" line="+19" />
        <source>Operator keyboard: press a key on your keyboard</source>
        <translation>Bedienertastatur: eine Taste drücken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Operator keyboard unplugged - plug it in again</source>
        <translation>Bedienertastatur getrennt - wieder anschließen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Judge %1: press a key on your keypad</source>
        <translation>Juror %1: eine Taste auf Ihrem Ziffernblock drücken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Judge %1 keypad unplugged - plug it in again</source>
        <translation>Ziffernblock von Juror %1 getrennt - wieder anschließen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Judge %1: NumLock is off - press NumLock</source>
        <translation>Juror %1: NumLock ist aus - NumLock drücken</translation>
    </message>
</context>
<context>
    <name>LeftoverSaves</name>
    <message>
        <location filename="../history/LeftoverSaves.h" line="+16" />
        <source>Unfinished Save</source>
        <translation>Unvollendetes Speichern</translation>
    </message>
    <message>
        <location filename="../history/LeftoverSaves.cpp" line="+64" />
        <source>
  A save that did not finish left this file behind:  
</source>
        <translation>
  Ein nicht beendetes Speichern hat diese Datei hinterlassen:  
</translation>
    </message>
    <message>
        <location line="+1" />
        <source>
  Saves that did not finish left these files behind:  
</source>
        <translation>
  Nicht beendete Speichervorgänge haben diese Dateien hinterlassen:  
</translation>
    </message>
    <message>
        <location line="+7" />
        <source>  It holds a vote journal of 1 vote.  
</source>
        <translation>  Sie enthält ein Wertungsprotokoll mit 1 Wertung.  
</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>  It holds a vote journal of %n votes.  
</source>
        <translation>
            <numerusform>  Sie enthält ein Wertungsprotokoll mit %n Wertung.  
</numerusform><numerusform>  Sie enthält ein Wertungsprotokoll mit %n Wertungen.  
</numerusform></translation>
    </message>
    <message>
        <location line="+2" />
        <source>  It is empty.  
</source>
        <translation>  Sie ist leer.  
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>  It holds 1 line of a history file, the last:  
  %1  
</source>
        <translation>  Sie enthält 1 Zeile einer Verlaufsdatei:  
  %1  
</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>  It holds %n lines of a history file, the last:  
  %1  
</source>
        <translation>
            <numerusform>  Sie enthält %n Zeile einer Verlaufsdatei:  
  %1  
</numerusform><numerusform>  Sie enthält %n Zeilen einer Verlaufsdatei, die letzte:  
  %1  
</numerusform></translation>
    </message>
    <message>
        <location line="+5" />
        <source>
  It was left as it is: delete it once it is not needed.  

</source>
        <translation>
  Sie wurde so belassen: Löschen Sie sie, sobald sie nicht mehr gebraucht wird.  

</translation>
    </message>
    <message>
        <location line="+1" />
        <source>
  They were left as they are: delete them once they are not needed.  

</source>
        <translation>
  Sie wurden so belassen: Löschen Sie sie, sobald sie nicht mehr gebraucht werden.  

</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardSource</name>
    <message>
        <location filename="../platform/onscreen/OnScreenKeyboardSource.cpp" line="+54" />
        <source>Keypads</source>
        <translation>Ziffernblöcke</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Unplug</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Plug in</source>
        <translation>Anschließen</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Operator keyboard</source>
        <translation>Bedienertastatur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keypad %1</source>
        <translation>Ziffernblock %1</translation>
    </message>
</context>
<context>
    <name>OnScreenKeys</name>
    <message>
        <location filename="../platform/onscreen/OnScreenKeys.cpp" line="+15" />
        <source>Num
Lock</source>
        <translation>Num
Lock</translation>
    </message>
    <message>
        <location line="+4" />
        <source>7
Home</source>
        <translation>7
Pos1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>8
Up</source>
        <translation>8
↑</translation>
    </message>
    <message>
        <location line="+1" />
        <source>9
PgUp</source>
        <translation>9
Bild↑</translation>
    </message>
    <message>
        <location line="+2" />
        <source>4
Left</source>
        <translation>4
←</translation>
    </message>
    <message>
        <location line="+2" />
        <source>6
Right</source>
        <translation>6
→</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1
End</source>
        <translation>1
Ende</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2
Down</source>
        <translation>2
↓</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3
PgDn</source>
        <translation>3
Bild↓</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+23" />
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="-22" />
        <source>0
Ins</source>
        <translation>0
Einfg</translation>
    </message>
    <message>
        <location line="+1" />
        <source>.
Del</source>
        <translation>,
Entf</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+17" />
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../platform/Prompts.cpp" line="+117" />
        <source>File Name Too Long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
  This file name is too long.  
  A backup copy is kept beside the file, with "%1" added to its name,  
  and that name would not fit in the folder.  

  Please choose a shorter name.  

</source>
        <translation>
  Dieser Dateiname ist zu lang.  
  Neben der Datei wird eine Sicherungskopie mit "%1" am Namen angelegt,  
  und dieser Name passt nicht in den Ordner.  

  Bitte wählen Sie einen kürzeren Namen.  

</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../competition/CompetitionTexts.cpp" line="+8" />
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 - Results</source>
        <translation>%1 - Ergebnisse</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Judges</source>
        <translation>Juroren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Entries</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <location line="+5" />
        <source>1 entry</source>
        <translation>1 Beitrag</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>%n entries</source>
        <translation>
            <numerusform>%n Beitrag</numerusform><numerusform>%n Beiträge</numerusform></translation>
    </message>
    <message>
        <location line="+2" />
        <source>1 category</source>
        <translation>1 Kategorie</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>%n categories</source>
        <translation>
            <numerusform>%n Kategorie</numerusform><numerusform>%n Kategorien</numerusform></translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 in %2</source>
        <comment>entries in categories</comment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Entry</source>
        <translation>Beitrag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>J%1</source>
        <comment>a judge's column</comment>
        <translation>J%1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tie-break</source>
        <translation>Stechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Award</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Acceptances: %1 of %2 (%3 %)</source>
        <translation>Annahmen: %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, threshold %1</source>
        <translation>, Schwelle %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tied across the acceptance line, not accepted: %1</source>
        <translation>Gleichauf über die Annahmegrenze, nicht angenommen: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Not voted</source>
        <translation>Nicht gewertet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Authors</source>
        <translation>Autoren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clubs</source>
        <translation>Vereine</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Awards</source>
        <translation>Preise</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No score was corrected.</source>
        <translation>Keine Wertung wurde korrigiert.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <location line="+1" />
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tie-break rounds</source>
        <translation>Stechrunden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Round %1, %2, across place %3: %4</source>
        <translation>Runde %1, %2, über Platz %3: %4</translation>
    </message>
    <message>
        <location line="+3" />
        <source>corrected</source>
        <comment>a corrected score</comment>
        <translation>korrigiert</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <location filename="../core/ScoreEntry.cpp" line="+16" />
        <source>CAST</source>
        <translation>FERTIG</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../settings/SettingsStore.cpp" line="+87" />
        <source>The file could not be written</source>
        <translation>Die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Not in INI format; the file was left as it is</source>
        <translation>Nicht im INI-Format; die Datei wurde so belassen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>A link to %1: %2</source>
        <translation>Eine Verknüpfung auf %1: %2</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Not a 32-bit number</source>
        <translation>Keine 32-Bit-Zahl</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../res/StringTable.cpp" line="+12" />
        <source>&amp;About Jurex...</source>
        <translation>&amp;Über Jurex...</translation>
    </message>
</context>
<context>
    <name>VoteTexts</name>
    <message>
        <location filename="../core/VoteTexts.cpp" line="+10" />
        <source>Special Vote %1 : Waiting for IN(Ins)/OUT(Del)</source>
        <translation>Sonderwertung %1 : Warte auf IN(Einfg)/OUT(Entf)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Picture %1 : Waiting for vote (%2-%3)</source>
        <translation>Bild %1 : Warte auf Wertung (%2-%3)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Special Vote %1 : Score %2</source>
        <translation>Sonderwertung %1 : Ergebnis %2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Picture %1 : Score %2</source>
        <translation>Bild %1 : Ergebnis %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>
  %n judges have voted a zero. Only one zero is allowed  
  when a judges photo is being judged. 

  This vote will have to be re-entered.  
</source>
        <translation>
            <numerusform>
  %n Juror hat eine Null gewertet. Nur eine Null ist erlaubt,  
  wenn das Foto eines Jurors gewertet wird. 

  Diese Wertung muss neu eingegeben werden.  
</numerusform><numerusform>
  %n Juroren haben eine Null gewertet. Nur eine Null ist erlaubt,  
  wenn das Foto eines Jurors gewertet wird. 

  Diese Wertung muss neu eingegeben werden.  
</numerusform></translation>
    </message>
    <message>
        <location line="+7" />
        <source>R e s e t   T h i s   V o t e   (s p a c e   b a r)</source>
        <translation>D i e s e   W e r t u n g   z u r ü c k s e t z e n   (L e e r t a s t e)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zero-Vote Error?</source>
        <translation>Null-Wertung ungültig?</translation>
    </message>
</context>
<context>
    <name>X11KeyboardSource</name>
    <message>
        <location filename="../platform/x11/X11KeyboardSource.cpp" line="+70" />
        <source>X11: no X display (DISPLAY is not set).</source>
        <translation>X11: keine X-Anzeige (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <location line="+5" />
        <source>X11: cannot open the X display %1.</source>
        <translation>X11: die X-Anzeige %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>X11: the X server of %1 has no XInput extension.</source>
        <translation>X11: der X-Server von %1 hat keine XInput-Erweiterung.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>X11: the X server offers XInput %1.%2, but per-keyboard input needs XInput 2.2.</source>
        <translation>X11: der X-Server bietet XInput %1.%2, die Eingabe je Tastatur braucht aber XInput 2.2.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>X11: the X server of %1 has no XKB extension.</source>
        <translation>X11: der X-Server von %1 hat keine XKB-Erweiterung.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>X11: XInput 2 raw key events on display %1.</source>
        <translation>X11: XInput-2-Rohtastenereignisse auf Anzeige %1.</translation>
    </message>
</context>
<context>
    <name>jurex::AudienceWindow</name>
    <message>
        <location filename="../ui/audience/AudienceWindow.cpp" line="+45" />
        <source>Vantor Judging System - Audience</source>
        <translation>Vantor Judging System - Publikum</translation>
    </message>
    <message>
        <location line="+111" />
        <source>Tie-break round %1</source>
        <translation>Stechrunde %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>by score</source>
        <translation>nach Wertung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>in entry order</source>
        <translation>in Reihenfolge der Beiträge</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1-%2 of %3</source>
        <translation>%1-%2 von %3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Rank %1</source>
        <translation>Rang %1</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Awards</source>
        <translation>Preise</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Entry %1</source>
        <translation>Beitrag %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Picture not available</source>
        <translation>Bild nicht verfügbar</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Special Vote %1</source>
        <translation>Sonderwertung %1</translation>
    </message>
    <message>
        <location line="+30" />
        <source>J%1</source>
        <translation>J%1</translation>
    </message>
</context>
<context>
    <name>jurex::CJurexDlg</name>
    <message>
        <location filename="../ui/mainwindow/JurexDlg.cpp" line="-280" />
        <source>Judges' Phones...</source>
        <translation>Handys der Juroren...</translation>
    </message>
</context>
<context>
    <name>jurex::CompetitionSession</name>
    <message>
        <location filename="../ui/competition/CompetitionSession.cpp" line="+78" />
        <source>Open Entry &amp;List...</source>
        <translation>&amp;Beitragsliste öffnen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Entries &amp;Folder...</source>
        <translation>Beitrags&amp;ordner öffnen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show &amp;Entries</source>
        <translation>B&amp;eiträge zeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Results of the Evening...</source>
        <translation>Er&amp;gebnisse des Abends...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Blackout Audience Screen (B)</source>
        <translation>Publikumsbildschirm &amp;dunkel (B)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Open a Folder of Entries</source>
        <translation>Einen Ordner mit Beiträgen öffnen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Open an Entry List</source>
        <translation>Eine Beitragsliste öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CSV entry lists (*.csv)|*.csv|All files (*.*)|*.*||</source>
        <translation>CSV-Beitragslisten (*.csv)|*.csv|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 holds no entries to vote:</source>
        <translation>%1 enthält keine Beiträge zum Werten:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Entries with results are open. Open %1 in their place?  
  The history keeps every vote; the results of the entries open now are no longer shown.</source>
        <translation>Beiträge mit Ergebnissen sind geöffnet. %1 an ihrer Stelle öffnen?  
  Der Verlauf behält jede Wertung; die Ergebnisse der jetzt geöffneten Beiträge werden nicht mehr gezeigt.</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+221" />
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <location line="-217" />
        <source>%1 holds too many entries for one evening.</source>
        <translation>%1 enthält zu viele Beiträge für einen Abend.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The run taken up goes on with its own entries from %1;  
  %2 is not opened.</source>
        <translation>Die wieder aufgenommene Runde geht mit ihren eigenen Beiträgen aus %1 weiter;  
  %2 wird nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+123" />
        <source>Export the Report</source>
        <translation>Den Bericht exportieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PDF reports (*.pdf)|*.pdf||</source>
        <translation>PDF-Berichte (*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <location line="+29" />
        <source>The report could not be written to %1.  
  %2: %3</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden.  
  %2: %3</translation>
    </message>
</context>
<context>
    <name>jurex::CorrectionDialog</name>
    <message>
        <location filename="../ui/competition/ResultsDialogs.cpp" line="+92" />
        <source>Correct a Score</source>
        <translation>Eine Wertung korrigieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Entry %1 "%2" by %3: score %4</source>
        <translation>Beitrag %1 "%2" von %3: Wertung %4</translation>
    </message>
    <message>
        <location line="+8" />
        <source>J%1:</source>
        <translation>J%1:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Why the score is changed</source>
        <translation>Warum die Wertung geändert wird</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>New score:</source>
        <translation>Neue Wertung:</translation>
    </message>
    <message>
        <location line="+24" />
        <source>not scores the judges could cast</source>
        <translation>keine Wertungen, die die Juroren abgeben könnten</translation>
    </message>
</context>
<context>
    <name>jurex::EntriesWindow</name>
    <message>
        <location filename="../ui/competition/EntriesWindow.cpp" line="+33" />
        <source>Entries</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <location line="+9" />
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Entry</source>
        <translation>Beitrag</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Judges</source>
        <translation>Juroren</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Vote Selected Entry Next</source>
        <translation>Gewählten Beitrag als nächsten werten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shuffle Order</source>
        <translation>Reihenfolge mischen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Blackout (B)</source>
        <translation>Dunkel (B)</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show titles while voting</source>
        <translation>Titel während der Wertung zeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show title and author after the vote</source>
        <translation>Titel und Autor nach der Wertung zeigen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Audience screen:</source>
        <translation>Publikumsbildschirm:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Results...</source>
        <translation>Ergebnisse...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+53" />
        <source>No problems found in the list.</source>
        <translation>Keine Probleme in der Liste gefunden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Problems found in the list: %1 (none stops the evening)</source>
        <translation>Probleme in der Liste: %1 (keines hält den Abend auf)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Screen %1: %2 (%3 x %4)</source>
        <translation>Bildschirm %1: %2 (%3 x %4)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 entries from %2, in a shuffled order (no author twice in a row where possible).</source>
        <translation>%1 Beiträge aus %2, in gemischter Reihenfolge (kein Autor zweimal hintereinander, wo möglich).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 entries from %2, in the listed order.</source>
        <translation>%1 Beiträge aus %2, in der Reihenfolge der Liste.</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Picture not available</source>
        <translation>Bild nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>jurex::ResultsSettingsDialog</name>
    <message>
        <location filename="../ui/competition/ResultsDialogs.cpp" line="-109" />
        <source>Names and Acceptances</source>
        <translation>Namen und Annahmen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>As the report is headed</source>
        <translation>Wie der Bericht überschrieben wird</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Competition:</source>
        <translation>Wettbewerb:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Judge %1:</source>
        <translation>Juror %1:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The awards from the first down, separated by commas</source>
        <translation>Die Preise vom ersten abwärts, durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Awards:</source>
        <translation>Preise:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+0" />
        <source>At most a share of each category</source>
        <translation>Höchstens ein Anteil jeder Kategorie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Every score at least a threshold</source>
        <translation>Jede Wertung ab einer Schwelle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Acceptances:</source>
        <translation>Annahmen:</translation>
    </message>
    <message>
        <location line="+3" />
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Share at most:</source>
        <translation>Anteil höchstens:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
    </message>
</context>
<context>
    <name>jurex::ResultsWindow</name>
    <message>
        <location filename="../ui/competition/ResultsWindow.cpp" line="+41" />
        <source>Results of the Evening</source>
        <translation>Ergebnisse des Abends</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Entry</source>
        <translation>Beitrag</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tie-break</source>
        <translation>Stechen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Award</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Corrections:</source>
        <translation>Korrekturen:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Names and Acceptances...</source>
        <translation>Namen und Annahmen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export Report...</source>
        <translation>Bericht exportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Tie-break round</source>
        <translation>Stechrunde</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cut off after place</source>
        <translation>Grenze nach Platz</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Last Award Place</source>
        <translation>Letzter Preisplatz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Acceptance Line</source>
        <translation>Annahmegrenze</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Vote the Tied Again...</source>
        <translation>Gleichstand neu werten...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End the Round</source>
        <translation>Runde beenden</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Awards and corrections</source>
        <translation>Preise und Korrekturen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Give Awards by Rank</source>
        <translation>Preise nach Rang vergeben</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Selected entry:</source>
        <translation>Gewählter Beitrag:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Correct the Selected Score...</source>
        <translation>Gewählte Wertung korrigieren...</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Audience screen</source>
        <translation>Publikumsbildschirm</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Review (R)</source>
        <translation>Rückblick (R)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Grid (G)</source>
        <translation>Raster (G)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>By Score (O)</source>
        <translation>Nach Wertung (O)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <location line="+1" />
        <source>On &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Category (C)</source>
        <translation>Kategorie (C)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reveal the Awards (A)</source>
        <translation>Preise enthüllen (A)</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Tie-break round %1 in %2 is being voted: %3 (%4 of %5 voted).</source>
        <translation>Stechrunde %1 in %2 wird gewertet: %3 (%4 von %5 gewertet).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No tie-break round held.</source>
        <translation>Keine Stechrunde abgehalten.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tie-break rounds held: %1.</source>
        <translation>Abgehaltene Stechrunden: %1.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1  %2 "%3": %4 (%5) to %6 (%7): %8</source>
        <translation>%1  %2 "%3": %4 (%5) auf %6 (%7): %8</translation>
    </message>
    <message>
        <location line="+40" />
        <source>%1: %2 ranked</source>
        <translation>%1: %2 platziert</translation>
    </message>
    <message>
        <location line="+3" />
        <source>; accepted %1 of %2 (%3 %)</source>
        <translation>; angenommen %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>, threshold %1</source>
        <translation>, Schwelle %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>; %1 tied across the acceptance line</source>
        <translation>; %1 gleichauf über die Annahmegrenze</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 (corrected)</source>
        <translation>%1 (korrigiert)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+2" />
        <source>not voted</source>
        <translation>nicht gewertet</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 entries in %2 categories. Select an entry to give it an award by hand or to correct its score.</source>
        <translation>Beiträge: %1, Kategorien: %2. Wählen Sie einen Beitrag, um ihm von Hand einen Preis zu geben oder seine Wertung zu korrigieren.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>(no award)</source>
        <translation>(kein Preis)</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 place %2</source>
        <translation>%1 Platz %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tied, so given to nobody: %1. Hold a tie-break round or give them by hand.</source>
        <translation>Gleichstand, daher an niemanden vergeben: %1. Halten Sie eine Stechrunde ab oder vergeben Sie sie von Hand.</translation>
    </message>
</context>
<context>
    <name>jurex::WebKeypadServer</name>
    <message>
        <location filename="../platform/web/WebKeypadServer.cpp" line="+68" />
        <source>Cannot listen on %1 port %2: %3</source>
        <translation>Kann auf %1 Port %2 nicht lauschen: %3</translation>
    </message>
</context>
<context>
    <name>jurex::WebKeypadsWindow</name>
    <message>
        <location filename="../platform/web/WebKeypadsWindow.cpp" line="+36" />
        <source>Judges' Phones</source>
        <translation>Handys der Juroren</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Judges' phones as keypads</source>
        <translation>Handys der Juroren als Ziffernblöcke</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Each judge opens this address on his phone and enters the join code:</source>
        <translation>Jeder Juror öffnet diese Adresse auf seinem Handy und gibt den Beitrittscode ein:</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Serve on</source>
        <translation>Bereitstellen auf</translation>
    </message>
    <message>
        <location line="+10" />
        <source>this computer only</source>
        <translation>nur diesem Rechner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>local network</source>
        <translation>lokalem Netz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>public: reachable from outside this network</source>
        <translation>öffentlich: von außerhalb dieses Netzes erreichbar</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Phones</source>
        <translation>Handys</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Tick at least one address to serve the phones on.</source>
        <translation>Mindestens eine Adresse ankreuzen, auf der die Handys bedient werden.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Not serving</source>
        <translation>Nicht bereitgestellt</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Join code: %1</source>
        <translation>Beitrittscode: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Also: %1</source>
        <translation>Auch: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>No phone has joined yet.</source>
        <translation>Noch kein Handy beigetreten.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>not assigned</source>
        <translation>nicht zugeordnet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Judge %1</source>
        <translation>Juror %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>operator's keyboard</source>
        <translation>Bedienertastatur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone %1</source>
        <translation>Handy %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>away</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
</TS>