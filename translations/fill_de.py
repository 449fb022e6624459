# Fills translations/jurex_de.ts (and the English plural forms of jurex_en.ts) from the tables
# below: the German texts of the console. Run after scripts/update-translations.sh has added new
# texts; a text missing here stays unfinished and the check in tests fails.
import sys
import xml.etree.ElementTree as ET

DE = {
 ('CJurexDlg', 'Judge %1 panel'): 'Feld von Juror %1',
 ('CJurexDlg', 'Score display'): 'Wertungsanzeige',
 ('CJurexDlg', 'Status line'): 'Statuszeile',
 ('CJurexDlg', 'History file'): 'Verlaufsdatei',
 ('CJurexDlg', "Plug keypads in - click 'Setup Keypads'"): "Ziffernblöcke anschließen - 'Blöcke zuordnen' klicken",
 ('CJurexDlg', 'N/A'): 'k. A.',
 ('CJurexDlg', '\n  The keyboard input (%1) could not be started:  \n  no keypad or keyboard key will reach the console.  \n  Close the console and start it again, or start it with --input=onscreen.  \n\n'):
   '\n  Die Tastatureingabe (%1) konnte nicht gestartet werden:  \n  keine Taste eines Ziffernblocks oder einer Tastatur erreicht die Konsole.  \n  Schließen Sie die Konsole und starten Sie sie neu, oder starten Sie sie mit --input=onscreen.  \n\n',
 ('CJurexDlg', 'Keyboard Input'): 'Tastatureingabe',
 ('CJurexDlg', '\n  The help page cannot be found.  \n  Install the console again, or start it from its source folder.  \n\n'):
   '\n  Die Hilfeseite wurde nicht gefunden.  \n  Installieren Sie die Konsole neu, oder starten Sie sie aus ihrem Quellordner.  \n\n',
 ('CJurexDlg', 'Help'): 'Hilfe',
 ('CJurexDlg', '\n  The help page cannot be opened.  \n  No program to show it was found (xdg-open, from xdg-utils).  \n\n'):
   '\n  Die Hilfeseite kann nicht geöffnet werden.  \n  Es wurde kein Programm gefunden, das sie anzeigt (xdg-open aus xdg-utils).  \n\n',
 ('CStartupOptionsDlg', '\n  Warning: Could not write to the registry to save settings.  \n\n'):
   '\n  Warnung: Die Einstellungen konnten nicht in die Registrierung geschrieben werden.  \n\n',
 ('CStartupOptionsDlg', '\n  Warning: Could not write to the settings file to save settings.  \n  %1: %2  \n\n'):
   '\n  Warnung: Die Einstellungen konnten nicht in die Einstellungsdatei geschrieben werden.  \n  %1: %2  \n\n',
 ('CStartupOptionsDlg', '1.0 - 10.0'): '1,0 - 10,0',
 ('CStartupOptionsDlg', '1 - 10'): '1 - 10',
 ('CStartupOptionsDlg', '1.0 - 100.0'): '1,0 - 100,0',
 ('CStartupOptionsDlg', '1 - 100'): '1 - 100',
 ('CStartupOptionsDlg', "\n  AutoSave History List has been selected. A file must be specified  \n  in the 'Location'.  \n\n"):
   "\n  Das automatische Speichern des Verlaufs ist gewählt. Unter 'Speicherort'  \n  muss eine Datei angegeben werden.  \n\n",
 ('CStartupOptionsDlg', 'AutoSave History List'): 'Verlauf automatisch speichern',
 ('CStartupOptionsDlg', 'Save Settings Warning'): 'Warnung beim Speichern der Einstellungen',
 ('CommandLine', 'Shows this help and exits.'): 'Zeigt diese Hilfe und beendet das Programm.',
 ('CommandLine', 'Shows the version and exits.'): 'Zeigt die Version und beendet das Programm.',
 ('CommandLine', 'Where the keypads are read from: x11 (XInput 2 on an X server), evdev (/dev/input, for Wayland or a text console) or onscreen (keypads drawn on the screen). Without it the console takes the first that can tell keypads apart.'):
   'Woher die Ziffernblöcke gelesen werden: x11 (XInput 2 auf einem X-Server), evdev (/dev/input, für Wayland oder eine Textkonsole) oder onscreen (auf dem Bildschirm gezeichnete Ziffernblöcke). Ohne diese Option nimmt die Konsole die erste Quelle, die Ziffernblöcke unterscheiden kann.',
 ('CommandLine', 'source'): 'quelle',
 ('CommandLine', 'Judging console for scored competitions: every judge scores on a numeric keypad of his own.'):
   'Wertungskonsole für Wettbewerbe: Jeder Juror wertet auf einem eigenen Ziffernblock.',
 ('CommandLine', "Unexpected argument '%1'."): "Unerwartetes Argument '%1'.",
 ('CommandLine', "Unknown keyboard source '%1': use x11, evdev or onscreen."): "Unbekannte Tastaturquelle '%1': x11, evdev oder onscreen verwenden.",
 ('CommandLine', 'Usage: %1 [options]'): 'Aufruf: %1 [Optionen]',
 ('Dialog', 'OK'): 'OK',
 ('Dialog', 'Website:'): 'Webseite:',
 ('Dialog', 'Email:'): 'E-Mail:',
 ('Dialog', 'About Judge System K42'): 'Über Judge System K42',
 ('Dialog', 'R e s e t   V o t i n g   (s p a c e   b a r)'): 'W e r t u n g   z u r ü c k s e t z e n   (L e e r t a s t e)',
 ('Dialog', 'Numeric'): 'Punkte',
 ('Dialog', 'In / Out'): 'Ja / Nein',
 ('Dialog', 'Help'): 'Hilfe',
 ('Dialog', 'Setup\nKeypads'): 'Blöcke\nzuordnen',
 ('Dialog', 'Start\nVoting'): 'Wertung\nstarten',
 ('Dialog', 'Revoke\nLast Vote'): 'Wertung\nstreichen',
 ('Dialog', 'Save\nHistory'): 'Verlauf\nspeichern',
 ('Dialog', 'Exit'): 'Beenden',
 ('Dialog', 'Judge 1'): 'Juror 1',
 ('Dialog', 'Judge 2'): 'Juror 2',
 ('Dialog', 'Judge 3'): 'Juror 3',
 ('Dialog', 'Judge 4'): 'Juror 4',
 ('Dialog', 'Judge 5'): 'Juror 5',
 ('Dialog', ' History'): ' Verlauf',
 ('Dialog', 'Vantor Judging System Startup Options'): 'Vantor Judging System - Startoptionen',
 ('Dialog', '&Automatically save History List every three votes:'): '&Alle drei Wertungen speichern:',
 ('Dialog', '1 - 10'): '1 - 10',
 ('Dialog', '1 - 100'): '1 - 100',
 ('Dialog', 'Allow &Decimal Point'): 'Mit &Komma',
 ('Dialog', 'Judge Options'): 'Juroren',
 ('Dialog', 'Number of &Judges:'): 'Anzahl &Juroren:',
 ('Dialog', '&Hide Judges Scores:'): 'Noten &verbergen:',
 ('Dialog', '&Round Total Score:'): 'Ergebnis &runden:',
 ('Dialog', 'Add &Total Score:'): '&Summe statt Mittel:',
 ('Dialog', 'AutoSave History List'): 'Verlauf automatisch speichern',
 ('Dialog', '&Location:'): '&Ort:',
 ('Dialog', '&Score Range'): '&Wertungsbereich',
 ('Dialog', '&Zero Vote Option:'): '&Null erlauben:',
 ('EvdevAccess', "Reading keyboards needs membership of the 'input' group (sudo usermod -aG input $USER, then log in again) or a udev rule that gives your user read access to keyboards."):
   "Zum Lesen der Tastaturen ist die Mitgliedschaft in der Gruppe 'input' nötig (sudo usermod -aG input $USER, dann neu anmelden) oder eine udev-Regel, die Ihrem Benutzer Lesezugriff auf Tastaturen gibt.",
 ('EvdevAccess', 'No input devices were found in %1.'): 'In %1 wurden keine Eingabegeräte gefunden.',
 ('EvdevAccess', 'The input devices in %1 cannot be read: permission denied for %2.'): 'Die Eingabegeräte in %1 können nicht gelesen werden: Zugriff verweigert für %2.',
 ('EvdevAccess', 'Some input devices cannot be opened: %1.'): 'Einige Eingabegeräte können nicht geöffnet werden: %1.',
 ('EvdevAccess', 'Some keyboards cannot be read: permission denied for%1.'): 'Einige Tastaturen können nicht gelesen werden: Zugriff verweigert für%1.',
 ('HistoryFileRequest', 'Save History as a CSV File'): 'Verlauf als CSV-Datei speichern',
 ('HistoryFileRequest', 'CSV files (*.csv)|*.csv|All files (*.*)|*.*||'): 'CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*||',
 ('HistoryFileSave', 'Not a regular file'): 'Keine gewöhnliche Datei',
 ('HistoryLines', 'Picture'): 'Bild',
 ('HistoryLines', 'Score'): 'Wertung',
 ('HistoryLines', 'J%1'): 'J%1',
 ('HistoryLines', ' AutoSave History to: %1'): ' Verlauf wird automatisch gespeichert in: %1',
 ('HistoryLines', ' History: Not Saved'): ' Verlauf: nicht gespeichert',
 ('HistoryLines', ' History saved to: %1'): ' Verlauf gespeichert in: %1',
 ('HistoryLines', ' History has changed: %1'): ' Verlauf geändert: %1',
 ('HistoryLines', 'another editor like Excel or notepad'): 'einem anderen Programm wie Excel oder Notepad',
 ('HistoryLines', 'another program like a spreadsheet or text editor'): 'einem anderen Programm wie einer Tabellenkalkulation oder einem Texteditor',
 ('HistoryLines', '\n  Could not access file %1 when saving the history list.  \n  %2: %3  \n\n  Make sure it is not open in %4  \n  and then try saving the history list again.  \n\n'):
   '\n  Beim Speichern des Verlaufs konnte nicht auf die Datei %1 zugegriffen werden.  \n  %2: %3  \n\n  Stellen Sie sicher, dass sie nicht in %4 geöffnet ist,  \n  und speichern Sie den Verlauf dann erneut.  \n\n',
 ('JournalRecovery', "yyyy-MM-dd 'at' HH:mm"): "dd.MM.yyyy 'um' HH:mm",
 ('JournalTexts', '  Their journal is kept as  \n  %1  \n'): '  Ihr Protokoll bleibt erhalten als  \n  %1  \n',
 ('JournalTexts', '\n  The vote journal of an earlier run cannot be read.  \n'): '\n  Das Wertungsprotokoll einer früheren Runde kann nicht gelesen werden.  \n',
 ('JournalTexts', '  It could not be set aside and will be replaced.  \n'): '  Es konnte nicht beiseitegelegt werden und wird ersetzt.  \n',
 ('JournalTexts', '  It was set aside as  \n  %1  \n'): '  Es wurde beiseitegelegt als  \n  %1  \n',
 ('JournalTexts', '\n  The vote journal cannot be written in  \n  %1  \n\n  Judging goes on, but votes that are not saved in the history file  \n  would be lost if the program or the computer stopped.  \n\n'):
   '\n  Das Wertungsprotokoll kann nicht geschrieben werden in  \n  %1  \n\n  Die Wertung geht weiter, aber Wertungen, die nicht in der Verlaufsdatei gespeichert sind,  \n  gingen verloren, wenn das Programm oder der Computer stehen bliebe.  \n\n',
 ('JournalTexts', 'Restore Unsaved Votes'): 'Ungespeicherte Wertungen wiederherstellen',
 ('JournalTexts', 'Unsaved Votes Recovered'): 'Ungespeicherte Wertungen gesichert',
 ('JournalTexts', 'Vote Journal'): 'Wertungsprotokoll',
 ('JudgingHistory', '\n  Are you sure you want to revoke the last vote?  \n\n'): '\n  Möchten Sie die letzte Wertung wirklich zurücknehmen?  \n\n',
 ('JudgingHistory', '\n  Are you sure you want to restart the voting process?  \n  This will clear the history list, set the picture count to 1,  \n  and reset the filename that the history list is saved to.  \n\n  If AutoSave is set for the History List, you will be prompted \n  next to select a new filename. \n'):
   '\n  Möchten Sie die Wertung wirklich neu beginnen?  \n  Dabei wird der Verlauf geleert, die Bildnummer auf 1 gesetzt  \n  und der Dateiname zurückgesetzt, unter dem der Verlauf gespeichert wird.  \n\n  Ist das automatische Speichern des Verlaufs gewählt, werden Sie \n  anschließend nach einem neuen Dateinamen gefragt. \n',
 ('JudgingHistory', '\n  No history filename was selected. History list will not be saved.'): '\n  Es wurde kein Dateiname für den Verlauf gewählt. Der Verlauf wird nicht gespeichert.',
 ('JudgingHistory', '\n  No history filename was selected. Autosave will be shut off.'): '\n  Es wurde kein Dateiname für den Verlauf gewählt. Das automatische Speichern wird abgeschaltet.',
 ('JudgingHistory', 'Revoke Last Vote'): 'Letzte Wertung zurücknehmen',
 ('JudgingHistory', 'Save History List'): 'Verlauf speichern',
 ('JudgingHistory', 'File Write Error'): 'Fehler beim Schreiben der Datei',
 ('JudgingHistory', 'Set History List Filename'): 'Dateiname für den Verlauf',
 ('JudgingHistory', 'Restart Voting'): 'Neu beginnen',
 ('JudgingHistory', 'Exit Vantor Judging System'): 'Vantor Judging System beenden',
 ('JurexApp', 'no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set (start it in a desktop session, or choose a Qt platform with QT_QPA_PLATFORM)'):
   'keine Anzeige, auf der ein Fenster geöffnet werden kann: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (in einer Desktop-Sitzung starten oder mit QT_QPA_PLATFORM eine Qt-Plattform wählen)',
 ('KeyboardSources', 'The X server is XWayland, where every keyboard looks like one device, so keypads cannot be told apart through X11.'):
   'Der X-Server ist XWayland, wo alle Tastaturen wie ein Gerät aussehen; über X11 lassen sich Ziffernblöcke daher nicht unterscheiden.',
 ('KeyboardSources', "To use real keypads, give this user read access to /dev/input (the 'input' group or a udev rule) and start with --input=evdev."):
   "Um echte Ziffernblöcke zu verwenden, geben Sie diesem Benutzer Lesezugriff auf /dev/input (Gruppe 'input' oder eine udev-Regel) und starten Sie mit --input=evdev.",
 ('KeyboardSources', 'Keyboard input: %1'): 'Tastatureingabe: %1',
 ('KeyboardSources', 'Keyboard input: on-screen keypads.'): 'Tastatureingabe: Ziffernblöcke auf dem Bildschirm.',
 ('KeyboardSources', "Keyboard input '%1' is not available on this system."): "Die Tastatureingabe '%1' ist auf diesem System nicht verfügbar.",
 ('KeyboardSources', "Keyboard input '%1' is not available: %2"): "Die Tastatureingabe '%1' ist nicht verfügbar: %2",
 ('KeyboardSources', 'Warning: %1 Start with --input=evdev instead.'): 'Warnung: %1 Starten Sie stattdessen mit --input=evdev.',
 ('KeyboardSources', "Unknown keyboard input '%1': use x11, evdev or onscreen."): "Unbekannte Tastatureingabe '%1': x11, evdev oder onscreen verwenden.",
 ('KeyboardSources', 'No keyboard can be read on its own here.'): 'Hier lässt sich keine Tastatur einzeln lesen.',
 ('KeyboardSources', 'Keyboard input: Raw Input.'): 'Tastatureingabe: Raw Input.',
 ('KeyboardSources', 'Keyboard Input'): 'Tastatureingabe',
 ('KeypadAssignment', 'Press Judge %1 Keypad'): 'Juror %1: Taste drücken',
 ('KeypadAssignment', 'Keypad Assigned'): 'Zugeordnet',
 ('KeypadAssignment', 'Press Main Computer Keyboard'): 'Taste auf der Haupttastatur drücken',
 ('KeypadAssignment', "Setup Is Complete - Click 'Start Voting'"): "Zuordnung fertig - 'Wertung starten' klicken",
 ('KeypadIncidents', 'Operator keyboard: press a key on your keyboard'): 'Bedienertastatur: eine Taste drücken',
 ('KeypadIncidents', 'Operator keyboard unplugged - plug it in again'): 'Bedienertastatur getrennt - wieder anschließen',
 ('KeypadIncidents', 'Judge %1: press a key on your keypad'): 'Juror %1: eine Taste auf Ihrem Ziffernblock drücken',
 ('KeypadIncidents', 'Judge %1 keypad unplugged - plug it in again'): 'Ziffernblock von Juror %1 getrennt - wieder anschließen',
 ('OnScreenKeyboardSource', 'Keypads'): 'Ziffernblöcke',
 ('OnScreenKeyboardSource', 'Unplug'): 'Trennen',
 ('OnScreenKeyboardSource', 'Plug in'): 'Anschließen',
 ('OnScreenKeyboardSource', 'Operator keyboard'): 'Bedienertastatur',
 ('OnScreenKeyboardSource', 'Keypad %1'): 'Ziffernblock %1',
 ('OnScreenKeys', 'Num\nLock'): 'Num\nLock',
 ('OnScreenKeys', '7\nHome'): '7\nPos1',
 ('OnScreenKeys', '8\nUp'): '8\n↑',
 ('OnScreenKeys', '9\nPgUp'): '9\nBild↑',
 ('OnScreenKeys', '4\nLeft'): '4\n←',
 ('OnScreenKeys', '6\nRight'): '6\n→',
 ('OnScreenKeys', '1\nEnd'): '1\nEnde',
 ('OnScreenKeys', '2\nDown'): '2\n↓',
 ('OnScreenKeys', '3\nPgDn'): '3\nBild↓',
 ('OnScreenKeys', 'Enter'): 'Enter',
 ('OnScreenKeys', '0\nIns'): '0\nEinfg',
 ('OnScreenKeys', '.\nDel'): ',\nEntf',
 ('OnScreenKeys', 'Backspace'): 'Rücktaste',
 ('OnScreenKeys', 'Insert'): 'Einfg',
 ('OnScreenKeys', 'Delete'): 'Entf',
 ('OnScreenKeys', 'Space'): 'Leertaste',
 ('Prompts', 'File Name Too Long'): 'Dateiname zu lang',
 ('Prompts', '\n  This file name is too long.  \n  A backup copy is kept beside the file, with "%1" added to its name,  \n  and that name would not fit in the folder.  \n\n  Please choose a shorter name.  \n\n'):
   '\n  Dieser Dateiname ist zu lang.  \n  Neben der Datei wird eine Sicherungskopie mit "%1" am Namen angelegt,  \n  und dieser Name passt nicht in den Ordner.  \n\n  Bitte wählen Sie einen kürzeren Namen.  \n\n',
 ('ScoreEntry', 'CAST'): 'FERTIG',
 ('SettingsStore', 'Unknown error'): 'Unbekannter Fehler',
 ('SettingsStore', 'Not a 32-bit number'): 'Keine 32-Bit-Zahl',
 ('SettingsStore', 'Not a regular file'): 'Keine gewöhnliche Datei',
 ('StringTable', '&About Jurex...'): '&Über Jurex...',
 ('VoteTexts', 'Special Vote %1 : Waiting for IN(Ins)/OUT(Del)'): 'Sonderwertung %1 : Warte auf IN(Einfg)/OUT(Entf)',
 ('VoteTexts', 'Picture %1 : Waiting for vote (%2-%3)'): 'Bild %1 : Warte auf Wertung (%2-%3)',
 ('VoteTexts', 'Special Vote %1 : Score %2'): 'Sonderwertung %1 : Ergebnis %2',
 ('VoteTexts', 'Picture %1 : Score %2'): 'Bild %1 : Ergebnis %2',
 ('VoteTexts', 'R e s e t   T h i s   V o t e   (s p a c e   b a r)'): 'D i e s e   W e r t u n g   z u r ü c k s e t z e n   (L e e r t a s t e)',
 ('VoteTexts', 'Zero-Vote Error?'): 'Null-Wertung ungültig?',
 ('X11KeyboardSource', 'X11: no X display (DISPLAY is not set).'): 'X11: keine X-Anzeige (DISPLAY ist nicht gesetzt).',
 ('X11KeyboardSource', 'X11: cannot open the X display %1.'): 'X11: die X-Anzeige %1 kann nicht geöffnet werden.',
 ('X11KeyboardSource', 'X11: the X server of %1 has no XInput extension.'): 'X11: der X-Server von %1 hat keine XInput-Erweiterung.',
 ('X11KeyboardSource', 'X11: the X server offers XInput %1.%2, but per-keyboard input needs XInput 2.2.'): 'X11: der X-Server bietet XInput %1.%2, die Eingabe je Tastatur braucht aber XInput 2.2.',
 ('X11KeyboardSource', 'X11: the X server of %1 has no XKB extension.'): 'X11: der X-Server von %1 hat keine XKB-Erweiterung.',
 ('X11KeyboardSource', 'X11: XInput 2 raw key events on display %1.'): 'X11: XInput-2-Rohtastenereignisse auf Anzeige %1.',
 ('CJurexApp', 'Console Already Running'):
   'Konsole läuft bereits',
 ('CJurexApp', '\n  A judging console is already running for this user.  \n  Only one can run at a time: go on in its window.  \n\n'):
   '\n  Für diesen Benutzer läuft bereits eine Wertungskonsole.  \n  Es kann nur eine zur Zeit laufen: Arbeiten Sie in ihrem Fenster weiter.  \n\n',
 ('CJurexDlg', "Judges' Phones..."):
   'Handys der Juroren...',
 ('CommandLine', "Lets the judges' phones be keypads from the start: serves the phone page on the local network, on the port given (default %1; 0 takes any free port)."):
   'Macht die Handys der Juroren von Anfang an zu Ziffernblöcken: stellt die Handyseite im lokalen Netz bereit, auf dem angegebenen Port (Vorgabe %1; 0 nimmt einen beliebigen freien Port).',
 ('CommandLine', 'port'):
   'port',
 ('CommandLine', 'An address of this machine to serve the phone page on; may be given more than once. Without it the page is served on the loopback and local-network addresses only, never on a public one.'):
   'Eine Adresse dieses Rechners, auf der die Handyseite bereitgestellt wird; darf mehrmals angegeben werden. Ohne sie wird die Seite nur auf der Loopback-Adresse und den Adressen im lokalen Netz bereitgestellt, nie auf einer öffentlichen.',
 ('CommandLine', 'address'):
   'adresse',
 ('CommandLine', 'A competition evening: opens the entry list at path, a CSV file (.csv) with a header row or a folder of pictures, and shows each entry on the audience screen as it is voted.'):
   'Ein Wettbewerbsabend: öffnet die Beitragsliste unter pfad, eine CSV-Datei (.csv) mit Kopfzeile oder einen Ordner mit Bildern, und zeigt jeden Beitrag auf dem Publikumsbildschirm, während er gewertet wird.',
 ('CommandLine', 'path'):
   'pfad',
 ('CommandLine', 'The screen the audience window fills, counted from 0. Without it: a second screen if there is one, else a window beside the console.'):
   'Der Bildschirm, den das Publikumsfenster füllt, gezählt ab 0. Ohne diese Option: ein zweiter Bildschirm, falls vorhanden, sonst ein Fenster neben der Konsole.',
 ('CommandLine', 'n'):
   'n',
 ('CommandLine', 'The port of --web-keypads must be a number from 0 to 65535.'):
   'Der Port von --web-keypads muss eine Zahl von 0 bis 65535 sein.',
 ('CommandLine', "'%1' is no IP address (--web-keypads-address)."):
   "'%1' ist keine IP-Adresse (--web-keypads-address).",
 ('CommandLine', "No entry list after '--entries'."):
   "Keine Beitragsliste nach '--entries'.",
 ('CommandLine', "Unknown screen '%1' for '--audience-screen': use 0, 1, 2, ..."):
   "Unbekannter Bildschirm '%1' für '--audience-screen': 0, 1, 2, ... verwenden",
 ('HistoryLines', '  The log has the details:  \n  %1  \n\n'):
   '  Die Einzelheiten stehen im Protokoll des Programms:  \n  %1  \n\n',
 ('JournalTexts', '\n  The last judging run did not end normally.  \n'):
   '\n  Die letzte Wertungsrunde wurde nicht normal beendet.  \n',
 ('JournalTexts', '  Its journal holds 1 vote, cast on %1.  \n'):
   '  Ihr Protokoll enthält 1 Wertung, abgegeben am %1.  \n',
 ('JournalTexts', '\n  Restore it and continue that run?  \n\n'):
   '\n  Wiederherstellen und die Runde fortsetzen?  \n\n',
 ('JournalTexts', '\n  Restore them and continue that run?  \n\n'):
   '\n  Wiederherstellen und die Runde fortsetzen?  \n\n',
 ('JournalTexts', '  Its journal was damaged after vote %1: what follows cannot be read.  \n'):
   '  Ihr Protokoll ist nach Wertung %1 beschädigt: was folgt, kann nicht gelesen werden.  \n',
 ('JournalTexts', '  The damaged journal was set aside as  \n  %1  \n'):
   '  Das beschädigte Protokoll wurde beiseitegelegt als  \n  %1  \n',
 ('JudgingHistory', '\n  Are you sure you want to exit?  \n'):
   '\n  Möchten Sie das Programm wirklich beenden?  \n',
 ('JudgingHistory', '  1 vote is not in a saved history file.  \n'):
   '  1 Wertung ist in keiner gespeicherten Verlaufsdatei.  \n',
 ('KeypadIncidents', 'Judge %1: NumLock is off - press NumLock'):
   'Juror %1: NumLock ist aus - NumLock drücken',
 ('LeftoverSaves', 'Unfinished Save'):
   'Unvollendetes Speichern',
 ('LeftoverSaves', '\n  A save that did not finish left this file behind:  \n'):
   '\n  Ein nicht beendetes Speichern hat diese Datei hinterlassen:  \n',
 ('LeftoverSaves', '\n  Saves that did not finish left these files behind:  \n'):
   '\n  Nicht beendete Speichervorgänge haben diese Dateien hinterlassen:  \n',
 ('LeftoverSaves', '  It holds a vote journal of 1 vote.  \n'):
   '  Sie enthält ein Wertungsprotokoll mit 1 Wertung.  \n',
 ('LeftoverSaves', '  It is empty.  \n'):
   '  Sie ist leer.  \n',
 ('LeftoverSaves', '  It holds 1 line of a history file, the last:  \n  %1  \n'):
   '  Sie enthält 1 Zeile einer Verlaufsdatei:  \n  %1  \n',
 ('LeftoverSaves', '\n  It was left as it is: delete it once it is not needed.  \n\n'):
   '\n  Sie wurde so belassen: Löschen Sie sie, sobald sie nicht mehr gebraucht wird.  \n\n',
 ('LeftoverSaves', '\n  They were left as they are: delete them once they are not needed.  \n\n'):
   '\n  Sie wurden so belassen: Löschen Sie sie, sobald sie nicht mehr gebraucht werden.  \n\n',
 ('SettingsStore', 'The file could not be written'):
   'Die Datei konnte nicht geschrieben werden',
 ('SettingsStore', 'Not in INI format; the file was left as it is'):
   'Nicht im INI-Format; die Datei wurde so belassen',
 ('SettingsStore', 'A link to %1: %2'):
   'Eine Verknüpfung auf %1: %2',
 ('WebKeypadServer', 'Cannot listen on %1 port %2: %3'):
   'Kann auf %1 Port %2 nicht lauschen: %3',
 ('WebKeypadsWindow', "Judges' Phones"):
   'Handys der Juroren',
 ('WebKeypadsWindow', "Judges' phones as keypads"):
   'Handys der Juroren als Ziffernblöcke',
 ('WebKeypadsWindow', 'Each judge opens this address on his phone and enters the join code:'):
   'Jeder Juror öffnet diese Adresse auf seinem Handy und gibt den Beitrittscode ein:',
 ('WebKeypadsWindow', 'Serve on'):
   'Bereitstellen auf',
 ('WebKeypadsWindow', 'this computer only'):
   'nur diesem Rechner',
 ('WebKeypadsWindow', 'local network'):
   'lokalem Netz',
 ('WebKeypadsWindow', 'public: reachable from outside this network'):
   'öffentlich: von außerhalb dieses Netzes erreichbar',
 ('WebKeypadsWindow', 'Phones'):
   'Handys',
 ('WebKeypadsWindow', 'Tick at least one address to serve the phones on.'):
   'Mindestens eine Adresse ankreuzen, auf der die Handys bedient werden.',
 ('WebKeypadsWindow', 'Not serving'):
   'Nicht bereitgestellt',
 ('WebKeypadsWindow', 'Join code: %1'):
   'Beitrittscode: %1',
 ('WebKeypadsWindow', 'Also: %1'):
   'Auch: %1',
 ('WebKeypadsWindow', 'No phone has joined yet.'):
   'Noch kein Handy beigetreten.',
 ('WebKeypadsWindow', 'not assigned'):
   'nicht zugeordnet',
 ('WebKeypadsWindow', 'Judge %1'):
   'Juror %1',
 ('WebKeypadsWindow', "operator's keyboard"):
   'Bedienertastatur',
 ('WebKeypadsWindow', 'Phone %1'):
   'Handy %1',
 ('WebKeypadsWindow', 'connected'):
   'verbunden',
 ('WebKeypadsWindow', 'away'):
   'abwesend',
 ('WebKeypadsWindow', 'Remove'):
   'Entfernen',
 ('AudienceWindow', 'Vantor Judging System - Audience'):
   'Vantor Judging System - Publikum',
 ('AudienceWindow', 'Entry %1'):
   'Beitrag %1',
 ('AudienceWindow', 'Picture not available'):
   'Bild nicht verfügbar',
 ('AudienceWindow', 'Special Vote %1'):
   'Sonderwertung %1',
 ('AudienceWindow', 'J%1'):
   'J%1',
 ('CompetitionSession', 'Open Entry &List...'):
   '&Beitragsliste öffnen...',
 ('CompetitionSession', 'Open Entries &Folder...'):
   'Beitrags&ordner öffnen...',
 ('CompetitionSession', 'Show &Entries'):
   'B&eiträge zeigen',
 ('CompetitionSession', '&Blackout Audience Screen (B)'):
   'Publikumsbildschirm &dunkel (B)',
 ('CompetitionSession', 'Open a Folder of Entries'):
   'Einen Ordner mit Beiträgen öffnen',
 ('CompetitionSession', 'Open an Entry List'):
   'Eine Beitragsliste öffnen',
 ('CompetitionSession', 'CSV entry lists (*.csv)|*.csv|All files (*.*)|*.*||'):
   'CSV-Beitragslisten (*.csv)|*.csv|Alle Dateien (*.*)|*.*||',
 ('CompetitionSession', '%1 holds no entries to vote:'):
   '%1 enthält keine Beiträge zum Werten:',
 ('CompetitionSession', 'Entries with results are open. Open %1 in their place?  \n  The history keeps every vote; the results of the entries open now are no longer shown.'):
   'Beiträge mit Ergebnissen sind geöffnet. %1 an ihrer Stelle öffnen?  \n  Der Verlauf behält jede Wertung; die Ergebnisse der jetzt geöffneten Beiträge werden nicht mehr gezeigt.',
 ('CompetitionSession', 'Competition'):
   'Wettbewerb',
 ('CompetitionSession', '%1 holds too many entries for one evening.'):
   '%1 enthält zu viele Beiträge für einen Abend.',
 ('CompetitionSession', 'The run taken up goes on with its own entries from %1;  \n  %2 is not opened.'):
   'Die wieder aufgenommene Runde geht mit ihren eigenen Beiträgen aus %1 weiter;  \n  %2 wird nicht geöffnet.',
 ('EntriesWindow', 'Entries'):
   'Beiträge',
 ('EntriesWindow', '#'):
   'Nr.',
 ('EntriesWindow', 'Entry'):
   'Beitrag',
 ('EntriesWindow', 'Title'):
   'Titel',
 ('EntriesWindow', 'Author'):
   'Autor',
 ('EntriesWindow', 'Club'):
   'Verein',
 ('EntriesWindow', 'Category'):
   'Kategorie',
 ('EntriesWindow', 'Score'):
   'Wertung',
 ('EntriesWindow', 'Judges'):
   'Juroren',
 ('EntriesWindow', 'Vote Selected Entry Next'):
   'Gewählten Beitrag als nächsten werten',
 ('EntriesWindow', 'Shuffle Order'):
   'Reihenfolge mischen',
 ('EntriesWindow', 'Blackout (B)'):
   'Dunkel (B)',
 ('EntriesWindow', 'Show titles while voting'):
   'Titel während der Wertung zeigen',
 ('EntriesWindow', 'Show title and author after the vote'):
   'Titel und Autor nach der Wertung zeigen',
 ('EntriesWindow', 'Audience screen:'):
   'Publikumsbildschirm:',
 ('EntriesWindow', 'Close'):
   'Schließen',
 ('EntriesWindow', 'No problems found in the list.'):
   'Keine Probleme in der Liste gefunden.',
 ('EntriesWindow', 'Problems found in the list: %1 (none stops the evening)'):
   'Probleme in der Liste: %1 (keines hält den Abend auf)',
 ('EntriesWindow', 'Automatic'):
   'Automatisch',
 ('EntriesWindow', 'Screen %1: %2 (%3 x %4)'):
   'Bildschirm %1: %2 (%3 x %4)',
 ('EntriesWindow', '%1 entries from %2, in a shuffled order (no author twice in a row where possible).'):
   '%1 Beiträge aus %2, in gemischter Reihenfolge (kein Autor zweimal hintereinander, wo möglich).',
 ('EntriesWindow', '%1 entries from %2, in the listed order.'):
   '%1 Beiträge aus %2, in der Reihenfolge der Liste.',
 ('EntriesWindow', 'Current'):
   'Aktuell',
 ('EntriesWindow', 'Picture not available'):
   'Bild nicht verfügbar',
 ('AudienceWindow', 'Tie-break round %1'):
   'Stechrunde %1',
 ('AudienceWindow', 'All categories'):
   'Alle Kategorien',
 ('AudienceWindow', 'by score'):
   'nach Wertung',
 ('AudienceWindow', 'in entry order'):
   'in Reihenfolge der Beiträge',
 ('AudienceWindow', '%1-%2 of %3'):
   '%1-%2 von %3',
 ('AudienceWindow', '%1 of %2'):
   '%1 von %2',
 ('AudienceWindow', 'Rank %1'):
   'Rang %1',
 ('AudienceWindow', 'Awards'):
   'Preise',
 ('CompetitionSession', '&Results of the Evening...'):
   'Er&gebnisse des Abends...',
 ('CompetitionSession', 'Export the Report'):
   'Den Bericht exportieren',
 ('CompetitionSession', 'PDF reports (*.pdf)|*.pdf||'):
   'PDF-Berichte (*.pdf)|*.pdf||',
 ('CompetitionSession', 'The report could not be written to %1.  \n  %2: %3'):
   'Der Bericht konnte nicht nach %1 geschrieben werden.  \n  %2: %3',
 ('CorrectionDialog', 'Correct a Score'):
   'Eine Wertung korrigieren',
 ('CorrectionDialog', 'Entry %1 "%2" by %3: score %4'):
   'Beitrag %1 "%2" von %3: Wertung %4',
 ('CorrectionDialog', 'J%1:'):
   'J%1:',
 ('CorrectionDialog', 'Why the score is changed'):
   'Warum die Wertung geändert wird',
 ('CorrectionDialog', 'Reason:'):
   'Grund:',
 ('CorrectionDialog', 'New score:'):
   'Neue Wertung:',
 ('CorrectionDialog', 'not scores the judges could cast'):
   'keine Wertungen, die die Juroren abgeben könnten',
 ('EntriesWindow', 'Results...'):
   'Ergebnisse...',
 ('ResultsSettingsDialog', 'Names and Acceptances'):
   'Namen und Annahmen',
 ('ResultsSettingsDialog', 'As the report is headed'):
   'Wie der Bericht überschrieben wird',
 ('ResultsSettingsDialog', 'Competition:'):
   'Wettbewerb:',
 ('ResultsSettingsDialog', 'Judge %1:'):
   'Juror %1:',
 ('ResultsSettingsDialog', 'The awards from the first down, separated by commas'):
   'Die Preise vom ersten abwärts, durch Kommas getrennt',
 ('ResultsSettingsDialog', 'Awards:'):
   'Preise:',
 ('ResultsSettingsDialog', 'None'):
   'Keine',
 ('ResultsSettingsDialog', 'At most a share of each category'):
   'Höchstens ein Anteil jeder Kategorie',
 ('ResultsSettingsDialog', 'Every score at least a threshold'):
   'Jede Wertung ab einer Schwelle',
 ('ResultsSettingsDialog', 'Acceptances:'):
   'Annahmen:',
 ('ResultsSettingsDialog', ' %'):
   ' %',
 ('ResultsSettingsDialog', 'Share at most:'):
   'Anteil höchstens:',
 ('ResultsSettingsDialog', 'Threshold:'):
   'Schwelle:',
 ('ResultsWindow', 'Results of the Evening'):
   'Ergebnisse des Abends',
 ('ResultsWindow', 'Rank'):
   'Rang',
 ('ResultsWindow', 'Entry'):
   'Beitrag',
 ('ResultsWindow', 'Title'):
   'Titel',
 ('ResultsWindow', 'Author'):
   'Autor',
 ('ResultsWindow', 'Club'):
   'Verein',
 ('ResultsWindow', 'Score'):
   'Wertung',
 ('ResultsWindow', 'Tie-break'):
   'Stechen',
 ('ResultsWindow', 'Award'):
   'Preis',
 ('ResultsWindow', 'Accepted'):
   'Angenommen',
 ('ResultsWindow', 'Corrections:'):
   'Korrekturen:',
 ('ResultsWindow', 'Names and Acceptances...'):
   'Namen und Annahmen...',
 ('ResultsWindow', 'Export Report...'):
   'Bericht exportieren...',
 ('ResultsWindow', 'Close'):
   'Schließen',
 ('ResultsWindow', 'Tie-break round'):
   'Stechrunde',
 ('ResultsWindow', 'cut off after place'):
   'Grenze nach Platz',
 ('ResultsWindow', 'Last Award Place'):
   'Letzter Preisplatz',
 ('ResultsWindow', 'Acceptance Line'):
   'Annahmegrenze',
 ('ResultsWindow', 'Vote the Tied Again...'):
   'Gleichstand neu werten...',
 ('ResultsWindow', 'End the Round'):
   'Runde beenden',
 ('ResultsWindow', 'Awards and corrections'):
   'Preise und Korrekturen',
 ('ResultsWindow', 'Give Awards by Rank'):
   'Preise nach Rang vergeben',
 ('ResultsWindow', 'Selected entry:'):
   'Gewählter Beitrag:',
 ('ResultsWindow', 'Correct the Selected Score...'):
   'Gewählte Wertung korrigieren...',
 ('ResultsWindow', 'Audience screen'):
   'Publikumsbildschirm',
 ('ResultsWindow', 'Review (R)'):
   'Rückblick (R)',
 ('ResultsWindow', 'Grid (G)'):
   'Raster (G)',
 ('ResultsWindow', 'By Score (O)'):
   'Nach Wertung (O)',
 ('ResultsWindow', '< Back'):
   '< Zurück',
 ('ResultsWindow', 'On >'):
   'Weiter >',
 ('ResultsWindow', 'Category (C)'):
   'Kategorie (C)',
 ('ResultsWindow', 'Reveal the Awards (A)'):
   'Preise enthüllen (A)',
 ('ResultsWindow', 'Tie-break round %1 in %2 is being voted: %3 (%4 of %5 voted).'):
   'Stechrunde %1 in %2 wird gewertet: %3 (%4 von %5 gewertet).',
 ('ResultsWindow', 'No tie-break round held.'):
   'Keine Stechrunde abgehalten.',
 ('ResultsWindow', 'Tie-break rounds held: %1.'):
   'Abgehaltene Stechrunden: %1.',
 ('ResultsWindow', '%1  %2 "%3": %4 (%5) to %6 (%7): %8'):
   '%1  %2 "%3": %4 (%5) auf %6 (%7): %8',
 ('ResultsWindow', '%1: %2 ranked'):
   '%1: %2 platziert',
 ('ResultsWindow', '; accepted %1 of %2 (%3 %)'):
   '; angenommen %1 von %2 (%3 %)',
 ('ResultsWindow', ', threshold %1'):
   ', Schwelle %1',
 ('ResultsWindow', '; %1 tied across the acceptance line'):
   '; %1 gleichauf über die Annahmegrenze',
 ('ResultsWindow', '%1 (corrected)'):
   '%1 (korrigiert)',
 ('ResultsWindow', 'Yes'):
   'Ja',
 ('ResultsWindow', 'No'):
   'Nein',
 ('ResultsWindow', 'not voted'):
   'nicht gewertet',
 ('ResultsWindow', '%1 entries in %2 categories. Select an entry to give it an award by hand or to correct its score.'):
   'Beiträge: %1, Kategorien: %2. Wählen Sie einen Beitrag, um ihm von Hand einen Preis zu geben oder seine Wertung zu korrigieren.',
 ('ResultsWindow', '(no award)'):
   '(kein Preis)',
 ('ResultsWindow', '%1 place %2'):
   '%1 Platz %2',
 ('ResultsWindow', 'Tied, so given to nobody: %1. Hold a tie-break round or give them by hand.'):
   'Gleichstand, daher an niemanden vergeben: %1. Halten Sie eine Stechrunde ab oder vergeben Sie sie von Hand.',
 ('EntryList', 'There is no file or folder %1.'):
   'Es gibt keine Datei und keinen Ordner %1.',
 ('EntryList', '%1 is neither a CSV entry list (a .csv file) nor a folder of pictures.'):
   '%1 ist weder eine CSV-Beitragsliste (eine .csv-Datei) noch ein Ordner mit Bildern.',
 ('EntryList', 'The entry list %1 cannot be read: %2'):
   'Die Beitragsliste %1 kann nicht gelesen werden: %2',
 ('CompetitionTexts', 'The list holds no entries.'):
   'Die Liste enthält keine Beiträge.',
 ('CompetitionTexts', 'The header row has no File column, so no entry has a picture.'):
   'Die Kopfzeile hat keine Spalte File, daher hat kein Beitrag ein Bild.',
 ('CompetitionTexts', 'The header row has no Title column, so no entry has a title.'):
   'Die Kopfzeile hat keine Spalte Title, daher hat kein Beitrag einen Titel.',
 ('CompetitionTexts', 'The header row names the column %1 twice; the first one is used.'):
   'Die Kopfzeile nennt die Spalte %1 zweimal; die erste wird verwendet.',
 ('CompetitionTexts', 'The folder holds no pictures (JPEG, PNG, TIFF or WebP files).'):
   'Der Ordner enthält keine Bilder (JPEG-, PNG-, TIFF- oder WebP-Dateien).',
 ('CompetitionTexts', 'A quoted field is not closed before the end of the list.'):
   'Ein Feld in Anführungszeichen wird vor dem Ende der Liste nicht geschlossen.',
 ('CompetitionTexts', 'The row holds text that is not UTF-8; it shows with replacement marks.'):
   'Die Zeile enthält Text, der nicht UTF-8 ist; er wird mit Ersatzzeichen gezeigt.',
 ('CompetitionTexts', 'The row has %1 fields but the header row only %2; the extra fields are left out.'):
   'Die Zeile hat %1 Felder, die Kopfzeile aber nur %2; die überzähligen Felder werden ausgelassen.',
 ('CompetitionTexts', 'Entry %1 names no file.'):
   'Beitrag %1 nennt keine Datei.',
 ('CompetitionTexts', 'Entry %1: the file "%2" does not exist.'):
   'Beitrag %1: Die Datei "%2" existiert nicht.',
 ('CompetitionTexts', 'Entry %1: the file "%2" cannot be read as a picture.'):
   'Beitrag %1: Die Datei "%2" kann nicht als Bild gelesen werden.',
 ('CompetitionTexts', 'Entry %1: the file "%2" is also the picture of row %3.'):
   'Beitrag %1: Die Datei "%2" ist auch das Bild von Zeile %3.',
 ('CompetitionTexts', 'The entry id %1 is also the id of row %2.'):
   'Die Beitragskennung %1 ist auch die Kennung von Zeile %2.',
 ('CompetitionTexts', 'Entry %1 has no title.'):
   'Beitrag %1 hat keinen Titel.',
 ('CompetitionTexts', 'The name "%1" does not fit NN_Title_Author, Title_Author or Title.'):
   'Der Name "%1" passt nicht zu NN_Titel_Autor, Titel_Autor oder Titel.',
 ('CompetitionTexts', 'Row %1: %2'):
   'Zeile %1: %2',
 ('CompetitionTexts', '\n  The entry list %1  \n  has changed since this run was saved.  \n\n  The run goes on with the entries as they were then,  \n  so that every score stays with its picture.  \n  Open the list again after the evening to see the changes.  \n\n'):
   '\n  Die Beitragsliste %1  \n  wurde geändert, seit diese Runde gespeichert wurde.  \n\n  Die Runde geht mit den Beiträgen weiter, wie sie damals waren,  \n  damit jede Wertung bei ihrem Bild bleibt.  \n  Öffnen Sie die Liste nach dem Abend erneut, um die Änderungen zu sehen.  \n\n',
 ('CompetitionTexts', '\n  The entry list %1  \n  cannot be read any more.  \n\n  The run goes on with the entries as they were when it was saved.  \n\n'):
   '\n  Die Beitragsliste %1  \n  kann nicht mehr gelesen werden.  \n\n  Die Runde geht mit den Beiträgen weiter, wie sie beim Speichern waren.  \n\n',
 ('CompetitionTexts', '\n  The competition of this run could not be taken up from its journal.  \n  The votes are restored; open the entries again to go on with them.  \n\n'):
   '\n  Der Wettbewerb dieser Runde konnte nicht aus ihrem Protokoll übernommen werden.  \n  Die Wertungen sind wiederhergestellt; öffnen Sie die Beiträge erneut, um mit ihnen weiterzumachen.  \n\n',
 ('CompetitionTexts', '1st'):
   '1. Preis',
 ('CompetitionTexts', '2nd'):
   '2. Preis',
 ('CompetitionTexts', '3rd'):
   '3. Preis',
 ('CompetitionTexts', 'HC'):
   'Anerkennung',
 ('CompetitionTexts', 'Yes'):
   'Ja',
 ('CompetitionTexts', 'All entries'):
   'Alle Beiträge',
 ('CompetitionTexts', 'Tie-break Round'):
   'Stechrunde',
 ('CompetitionTexts', ' and '):
   ' und ',
 ('CompetitionTexts', '\n  %1  \n  are tied at %2 across place %3 in %4.  \n\n  Vote them again as a tie-break round?  \n  Only these entries are shown and voted; their first scores stay.  \n\n'):
   '\n  %1  \n  liegen gleichauf auf %2 über Platz %3 hinweg in %4.  \n\n  Sie in einer Stechrunde neu werten?  \n  Nur diese Beiträge werden gezeigt und gewertet; ihre ersten Wertungen bleiben.  \n\n',
 ('CompetitionTexts', '\n  No entries are tied across place %1 in %2.  \n\n'):
   '\n  Keine Beiträge liegen über Platz %1 hinweg gleichauf in %2.  \n\n',
 ('CompetitionTexts', '\n  Tie-break round %1 is being voted.  \n  End it before another round starts.  \n\n'):
   '\n  Stechrunde %1 wird gewertet.  \n  Beenden Sie sie, bevor eine weitere Runde beginnt.  \n\n',
 ('ReportTexts', 'Results'):
   'Ergebnisse',
 ('ReportTexts', '%1 - Results'):
   '%1 - Ergebnisse',
 ('ReportTexts', 'Date'):
   'Datum',
 ('ReportTexts', 'Judges'):
   'Juroren',
 ('ReportTexts', 'Entries'):
   'Beiträge',
 ('ReportTexts', '1 entry'):
   '1 Beitrag',
 ('ReportTexts', '1 category'):
   '1 Kategorie',
 ('ReportTexts', '%1 in %2'):
   '%1 in %2',
 ('ReportTexts', 'Rank'):
   'Rang',
 ('ReportTexts', 'Entry'):
   'Beitrag',
 ('ReportTexts', 'Title'):
   'Titel',
 ('ReportTexts', 'Author'):
   'Autor',
 ('ReportTexts', 'Club'):
   'Verein',
 ('ReportTexts', 'Score'):
   'Wertung',
 ('ReportTexts', 'J%1'):
   'J%1',
 ('ReportTexts', 'Tie-break'):
   'Stechen',
 ('ReportTexts', 'Award'):
   'Preis',
 ('ReportTexts', 'Accepted'):
   'Angenommen',
 ('ReportTexts', 'Category'):
   'Kategorie',
 ('ReportTexts', 'Acceptances: %1 of %2 (%3 %)'):
   'Annahmen: %1 von %2 (%3 %)',
 ('ReportTexts', ', threshold %1'):
   ', Schwelle %1',
 ('ReportTexts', 'Tied across the acceptance line, not accepted: %1'):
   'Gleichauf über die Annahmegrenze, nicht angenommen: %1',
 ('ReportTexts', 'Not voted'):
   'Nicht gewertet',
 ('ReportTexts', 'Authors'):
   'Autoren',
 ('ReportTexts', 'Clubs'):
   'Vereine',
 ('ReportTexts', 'Total'):
   'Summe',
 ('ReportTexts', 'Awards'):
   'Preise',
 ('ReportTexts', 'All categories'):
   'Alle Kategorien',
 ('ReportTexts', 'Corrections'):
   'Korrekturen',
 ('ReportTexts', 'No score was corrected.'):
   'Keine Wertung wurde korrigiert.',
 ('ReportTexts', 'Time'):
   'Zeit',
 ('ReportTexts', 'Before'):
   'Vorher',
 ('ReportTexts', 'After'):
   'Nachher',
 ('ReportTexts', 'Reason'):
   'Grund',
 ('ReportTexts', 'Tie-break rounds'):
   'Stechrunden',
 ('ReportTexts', 'Round %1, %2, across place %3: %4'):
   'Runde %1, %2, über Platz %3: %4',
 ('ReportTexts', 'corrected'):
   'korrigiert',
}

# Plural forms: German (one, other) and English (one, other).
DE_N = {
 ('ReportTexts', '%n entries'):
   ['%n Beitrag', '%n Beiträge'],
 ('ReportTexts', '%n categories'):
   ['%n Kategorie', '%n Kategorien'],
 ('EvdevAccess', 'None of the %n input devices in %1 is a keyboard.'):
   ['Das %n Eingabegerät in %1 ist keine Tastatur.', 'Keines der %n Eingabegeräte in %1 ist eine Tastatur.'],
 ('EvdevKeyboardSource', 'evdev: reading %n keyboard device(s) in %1.'):
   ['evdev: liest %n Tastatur in %1.', 'evdev: liest %n Tastaturen in %1.'],
 ('JournalTexts', '\n  The %n votes that were not restored are saved in  \n  %1  \n\n'):
   ['\n  Die %n nicht wiederhergestellte Wertung ist gespeichert in  \n  %1  \n\n', '\n  Die %n nicht wiederhergestellten Wertungen sind gespeichert in  \n  %1  \n\n'],
 ('JournalTexts', '\n  The %n votes that were not restored could not be written to a file.  \n'):
   ['\n  Die %n nicht wiederhergestellte Wertung konnte in keine Datei geschrieben werden.  \n', '\n  Die %n nicht wiederhergestellten Wertungen konnten in keine Datei geschrieben werden.  \n'],
 ('VoteTexts', '\n  %n judges have voted a zero. Only one zero is allowed  \n  when a judges photo is being judged. \n\n  This vote will have to be re-entered.  \n'):
   ['\n  %n Juror hat eine Null gewertet. Nur eine Null ist erlaubt,  \n  wenn das Foto eines Jurors gewertet wird. \n\n  Diese Wertung muss neu eingegeben werden.  \n',
    '\n  %n Juroren haben eine Null gewertet. Nur eine Null ist erlaubt,  \n  wenn das Foto eines Jurors gewertet wird. \n\n  Diese Wertung muss neu eingegeben werden.  \n'],
 ('JournalTexts', '  Its journal holds %n votes, the last cast on %1.  \n'):
   ['  Ihr Protokoll enthält %n Wertung, abgegeben am %1.  \n', '  Ihr Protokoll enthält %n Wertungen, die letzte abgegeben am %1.  \n'],
 ('JudgingHistory', '  %n votes are not in a saved history file.  \n'):
   ['  %n Wertung ist in keiner gespeicherten Verlaufsdatei.  \n', '  %n Wertungen sind in keiner gespeicherten Verlaufsdatei.  \n'],
 ('LeftoverSaves', '  It holds a vote journal of %n votes.  \n'):
   ['  Sie enthält ein Wertungsprotokoll mit %n Wertung.  \n', '  Sie enthält ein Wertungsprotokoll mit %n Wertungen.  \n'],
 ('LeftoverSaves', '  It holds %n lines of a history file, the last:  \n  %1  \n'):
   ['  Sie enthält %n Zeile einer Verlaufsdatei:  \n  %1  \n', '  Sie enthält %n Zeilen einer Verlaufsdatei, die letzte:  \n  %1  \n'],
}
EN_N = {
 ('ReportTexts', '%n entries'):
   ['%n entry', '%n entries'],
 ('ReportTexts', '%n categories'):
   ['%n category', '%n categories'],
 ('EvdevAccess', 'None of the %n input devices in %1 is a keyboard.'):
   ['The %n input device in %1 is not a keyboard.', 'None of the %n input devices in %1 is a keyboard.'],
 ('EvdevKeyboardSource', 'evdev: reading %n keyboard device(s) in %1.'):
   ['evdev: reading %n keyboard device in %1.', 'evdev: reading %n keyboard devices in %1.'],
 ('JournalTexts', '\n  The %n votes that were not restored are saved in  \n  %1  \n\n'):
   ['\n  The %n vote that was not restored is saved in  \n  %1  \n\n', '\n  The %n votes that were not restored are saved in  \n  %1  \n\n'],
 ('JournalTexts', '\n  The %n votes that were not restored could not be written to a file.  \n'):
   ['\n  The %n vote that was not restored could not be written to a file.  \n', '\n  The %n votes that were not restored could not be written to a file.  \n'],
 ('VoteTexts', '\n  %n judges have voted a zero. Only one zero is allowed  \n  when a judges photo is being judged. \n\n  This vote will have to be re-entered.  \n'):
   ['\n  %n judge has voted a zero. Only one zero is allowed  \n  when a judges photo is being judged. \n\n  This vote will have to be re-entered.  \n',
    '\n  %n judges have voted a zero. Only one zero is allowed  \n  when a judges photo is being judged. \n\n  This vote will have to be re-entered.  \n'],
 ('JournalTexts', '  Its journal holds %n votes, the last cast on %1.  \n'):
   ['  Its journal holds %n vote, cast on %1.  \n', '  Its journal holds %n votes, the last cast on %1.  \n'],
 ('JudgingHistory', '  %n votes are not in a saved history file.  \n'):
   ['  %n vote is not in a saved history file.  \n', '  %n votes are not in a saved history file.  \n'],
 ('LeftoverSaves', '  It holds a vote journal of %n votes.  \n'):
   ['  It holds a vote journal of %n vote.  \n', '  It holds a vote journal of %n votes.  \n'],
 ('LeftoverSaves', '  It holds %n lines of a history file, the last:  \n  %1  \n'):
   ['  It holds %n line of a history file, the last:  \n  %1  \n', '  It holds %n lines of a history file, the last:  \n  %1  \n'],
}


def lookup(table, name, source):
    # A Qt class's tr() has the class's full name as its context (jurex::ResultsWindow); the tables
    # name the class alone.
    found = table.get((name, source))
    if found is None and name.startswith('jurex::'):
        found = table.get((name[len('jurex::'):], source))
    return found


def fill(path, single, plural):
    tree = ET.parse(path)
    missing = []
    for ctx in tree.getroot().iter('context'):
        name = ctx.find('name').text
        for m in ctx.iter('message'):
            key = (name, m.find('source').text)
            tr = m.find('translation')
            if m.get('numerus') == 'yes':
                forms = lookup(plural, *key)
                if forms is None:
                    missing.append(key)
                    continue
                for f in list(tr):
                    tr.remove(f)
                for form in forms:
                    ET.SubElement(tr, 'numerusform').text = form
            else:
                if single is None:
                    continue
                text = lookup(single, *key)
                if text is None:
                    missing.append(key)
                    continue
                tr.text = text
            tr.attrib.pop('type', None)
    tree.write(path, encoding='utf-8', xml_declaration=True)
    return missing


if __name__ == '__main__':
    folder = sys.argv[1] if len(sys.argv) > 1 else 'translations'
    missing = fill(folder + '/jurex_de.ts', DE, DE_N) + fill(folder + '/jurex_en.ts', None, EN_N)
    for key in missing:
        print('no translation: %r' % (key,))
    sys.exit(1 if missing else 0)
