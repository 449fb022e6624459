#!/usr/bin/env python3
"""Fails when a text the operator reads bypasses the translation system.

1. Unmarked literals: in the folders below, every string literal with a letter that is handed to one
   of the SINKS (the calls that put a text on the screen: message boxes, captions, labels, buttons,
   status lines, window titles, dialog templates, the command line's help) must sit inside a marking
   call (MARKS). Constants named like texts (kSomethingText, ...Caption, ...Question) must be marked
   too. A literal that is rightly not translated (a font name, a file name) carries the comment
   "// untranslated" on its line, or is listed in KEEP.
2. With --ts LUPDATE: every marked text has a German translation (lupdate into a copy of
   translations/jurex_de.ts finds no unfinished message).

To cover a new folder or a new text call, add it to FOLDERS (and to scripts/update-translations.sh)
or to SINKS.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ['core', 'history', 'competition', 'settings', 'ui', 'app', 'platform', 'res']
SINKS = ['ShowMessageBox', 'SetCaption', 'SetControlText', 'SetItemText', 'ShowStatus', 'StylePrompt', 'setText',
         'setWindowTitle', 'setTitle', 'setInformativeText', 'setAccessibleName', 'setAccessibleDescription',
         'setToolTip', 'setPlaceholderText', 'addAction', 'QCommandLineOption', 'setApplicationDescription',
         'QPushButton', 'QLabel', 'QGroupBox', 'QCheckBox', 'QRadioButton', 'QMessageBox', 'Control',
         'OnScreenKey']
# Calls of which only one argument is a text (0-based): the rest are names and numbers.
TEXT_ARGUMENT = {'Control': 2, 'OnScreenKey': 1}
MARKS = ['Tr', 'TrNoop', 'tr', 'translate', 'QT_TRANSLATE_NOOP', 'QT_TR_NOOP']
# Literals that are no text of the console's: font faces, object names, formats.
KEEP = {'Verdana', 'Arial', 'MS Shell Dlg', 'Microsoft Sans Serif', 'mailto:'}
TEXT_CONSTANT = re.compile(
    r'(?:const\s+char\s*\*\s*const|constexpr\s+const\s+char\s*\*|constexpr\s+char|const\s+std::string|'
    r'inline\s+const\s+std::string)\s+(k\w*(?:Text|Caption|Question|Title|Message|Note|Hint))\s*(?:\[\])?\s*=\s*"')
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def strip_comments(code):
    # Keeps line numbers: comments become blanks.
    out = re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), code, flags=re.S)
    return re.sub(r'//(?! untranslated)[^\n]*', '', out)


def arguments(code, start):
    """The text between the parenthesis at code[start] and its match."""
    depth = 0
    i = start
    while i < len(code):
        c = code[i]
        if c == '"':
            m = LITERAL.match(code, i)
            i = m.end() if m else i + 1
            continue
        if c in '({':
            depth += 1
        elif c in ')}':
            depth -= 1
            if depth == 0:
                return code[start + 1:i]
        i += 1
    return code[start + 1:]


def split_arguments(args):
    parts, depth, current, i = [], 0, '', 0
    while i < len(args):
        c = args[i]
        if c == '"':
            m = LITERAL.match(args, i)
            current += m.group(0) if m else c
            i = m.end() if m else i + 1
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        if c == ',' and depth == 0:
            parts.append(current)
            current = ''
        else:
            current += c
        i += 1
    parts.append(current)
    return parts


def unmarked(args):
    """The literals of an argument list that are not inside a marking call."""
    blanked = args
    for mark in MARKS:
        for m in re.finditer(r'\b%s\s*\(' % mark, args):
            inner = arguments(args, m.end() - 1)
            begin = m.end()
            blanked = blanked[:begin] + ' ' * len(inner) + blanked[begin + len(inner):]
    found = []
    for m in LITERAL.finditer(blanked):
        text = m.group(0)[1:-1]
        if re.search(r'[A-Za-z]', re.sub(r'\\.', '', text)) and text not in KEEP:
            found.append(m.group(0))
    return found


def check_file(path, problems):
    with open(path, encoding='utf-8') as f:
        original = f.read()
    code = strip_comments(original)
    lines = original.split('\n')
    for sink in SINKS:
        for m in re.finditer(r'(?<![\w])%s\s*[({]' % sink if sink[0].isupper() else r'\b%s\s*\(' % sink, code):
            args = arguments(code, m.end() - 1)
            line = code.count('\n', 0, m.start()) + 1
            if any('// untranslated' in lines[k] for k in range(line - 1, min(len(lines), line + args.count('\n')))):
                continue
            if sink in TEXT_ARGUMENT:
                parts = split_arguments(args)
                args = parts[TEXT_ARGUMENT[sink]] if len(parts) > TEXT_ARGUMENT[sink] else ''
            for literal in unmarked(args):
                problems.append('%s:%d: %s(%s) is not marked for translation' % (os.path.relpath(path, ROOT), line,
                                                                              sink, literal))
    for m in TEXT_CONSTANT.finditer(code):
        line = code.count('\n', 0, m.start()) + 1
        if '// untranslated' not in lines[line - 1]:
            problems.append('%s:%d: %s is a text constant not marked for translation' % (os.path.relpath(path, ROOT),
                                                                                         line, m.group(1)))


def untranslated(lupdate):
    folder = tempfile.mkdtemp()
    try:
        ts = os.path.join(folder, 'jurex_de.ts')
        shutil.copy(os.path.join(ROOT, 'translations', 'jurex_de.ts'), ts)
        # As scripts/update-translations.sh runs it: the headers found from the top folder.
        subprocess.run([lupdate, '-silent', '-no-obsolete', '-I', ROOT,
                        '-tr-function-alias', 'translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop']
                       + [os.path.join(ROOT, d) for d in FOLDERS] + ['-ts', ts], check=True)
        missing = []
        for ctx in ET.parse(ts).getroot().iter('context'):
            for message in ctx.iter('message'):
                if message.find('translation').get('type') == 'unfinished':
                    missing.append('%s: "%s" has no German translation' % (ctx.find('name').text,
                                                                           message.find('source').text))
        return missing
    finally:
        shutil.rmtree(folder)


def main():
    problems = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    check_file(os.path.join(base, name), problems)
    if len(sys.argv) == 3 and sys.argv[1] == '--ts':
        problems += untranslated(sys.argv[2])
    for problem in problems:
        print(problem)
    print('%d text(s) outside the translation system' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
