<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>EvdevAccess</name>
    <message numerus="yes">
        <location filename="../platform/evdev/EvdevAccess.cpp" line="+55" />
        <source>None of the %n input devices in %1 is a keyboard.</source>
        <translation>
            <numerusform>The %n input device in %1 is not a keyboard.</numerusform><numerusform>None of the %n input devices in %1 is a keyboard.</numerusform></translation>
    </message>
</context>
<context>
    <name>EvdevKeyboardSource</name>
    <message numerus="yes">
        <location filename="../platform/evdev/EvdevKeyboardSource.cpp" line="+88" />
        <source>evdev: reading %n keyboard device(s) in %1.</source>
        <translation>
            <numerusform>evdev: reading %n keyboard device in %1.</numerusform><numerusform>evdev: reading %n keyboard devices in %1.</numerusform></translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message numerus="yes">
        <location filename="../history/JournalTexts.cpp" line="+13" />
        <source>  Its journal holds %n votes, the last cast on %1.  
</source>
        <translation>
            <numerusform>  Its journal holds %n vote, cast on %1.  
</numerusform><numerusform>  Its journal holds %n votes, the last cast on %1.  
</numerusform></translation>
    </message>
    <message numerus="yes">
        <location line="+31" />
        <source>
  The %n votes that were not restored are saved in  
  %1  

</source>
        <translation>
            <numerusform>
  The %n vote that was not restored is saved in  
  %1  

</numerusform><numerusform>
  The %n votes that were not restored are saved in  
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
  The %n vote that was not restored could not be written to a file.  
</numerusform><numerusform>
  The %n votes that were not restored could not be written to a file.  
</numerusform></translation>
    </message>
</context>
<context>
    <name>JudgingHistory</name>
    <message numerus="yes">
        <location filename="../history/JudgingHistory.cpp" line="+269" />
        <source>  %n votes are not in a saved history file.  
</source>
        <translation>
            <numerusform>  %n vote is not in a saved history file.  
</numerusform><numerusform>  %n votes are not in a saved history file.  
</numerusform></translation>
    </message>
</context>
<context>
    <name>LeftoverSaves</name>
    <message numerus="yes">
        <location filename="../history/LeftoverSaves.cpp" line="+73" />
        <source>  It holds a vote journal of %n votes.  
</source>
        <translation>
            <numerusform>  It holds a vote journal of %n vote.  
</numerusform><numerusform>  It holds a vote journal of %n votes.  
</numerusform></translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>  It holds %n lines of a history file, the last:  
  %1  
</source>
        <translation>
            <numerusform>  It holds %n line of a history file, the last:  
  %1  
</numerusform><numerusform>  It holds %n lines of a history file, the last:  
  %1  
</numerusform></translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message numerus="yes">
        <location filename="../competition/CompetitionTexts.cpp" line="+141" />
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform><numerusform>%n entries</numerusform></translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%n categories</source>
        <translation>
            <numerusform>%n category</numerusform><numerusform>%n categories</numerusform></translation>
    </message>
</context>
<context>
    <name>VoteTexts</name>
    <message numerus="yes">
        <location filename="../core/VoteTexts.cpp" line="+30" />
        <source>
  %n judges have voted a zero. Only one zero is allowed  
  when a judges photo is being judged. 

  This vote will have to be re-entered.  
</source>
        <translation>
            <numerusform>
  %n judge has voted a zero. Only one zero is allowed  
  when a judges photo is being judged. 

  This vote will have to be re-entered.  
</numerusform><numerusform>
  %n judges have voted a zero. Only one zero is allowed  
  when a judges photo is being judged. 

  This vote will have to be re-entered.  
</numerusform></translation>
    </message>
</context>
</TS>