#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/) and the key-stream dictionary.

Each seed is a short, meaningful run in the target's input format (see the comment at the top of
each target's source), so that fuzzing starts from inputs that already reach deep into the code.
Run it again after changing an input format: python3 fuzz/corpus/make_seeds.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# --- key_stream ---------------------------------------------------------------------------------
SETUP, START, RESET, NUMERIC, INOUT, REVOKE, SAVE, EXIT = range(0xE0, 0xE8)
UNPLUGGED, PLUGGED, TIMERS_END = 0xE8, 0xE9, 0xF0
MAIN, STRAY = 5, 6  # device indexes (0-4: keypads 1-5, 5: the operator's keyboard, 6: stray, 7: none)
PRESSED, RELEASED, EXTENDED = 0, 1, 2
YES, NO = 1, 0    # answer bytes
VK = {str(d): 0x30 + d for d in range(10)}
VK.update({".": 0x6E, "enter": 0x0D, "back": 0x08, "space": 0x20, "ins": 0x2D, "del": 0x2E,
           "minus": 0x6D})


def options(judges, hide=0, round_=0, add=0, autosave=0, high=0, decimals=0, zero=0, file_=0):
    a = [1, 2, 3, 5].index(judges) | hide << 2 | round_ << 3 | add << 4 | autosave << 5 | high << 6 | decimals << 7
    return bytes([a, zero | file_ << 1])


def key(device, vkey, flags=RELEASED):
    return bytes([flags << 3 | device, vkey])


def bind(judges):
    out = bytes([SETUP])
    for j in range(judges):
        out += key(j, 0x60)
    return out + key(MAIN, VK["space"])


def score(judge, text):
    """Keys of one judge: digits, "." and E for Enter."""
    return b"".join(key(judge, VK["enter" if c == "E" else c]) for c in text)


def vote(*scores, after=b""):
    """One vote and the space bar; after: the bytes that the last key reads (a save's outcome)."""
    out = b"".join(score(j, s) for j, s in enumerate(scores))
    return out + after + key(MAIN, VK["space"])


def unplug(device):
    return bytes([UNPLUGGED, device])


def plug(device, port=0):
    """A keyboard arriving at port 1 to 3, or 0: none told."""
    return bytes([PLUGGED | port << 1, device])


def tap(device, vkey):
    """A press and its release: the press of an unbound keyboard binds it in place of a missing one."""
    return key(device, vkey, PRESSED) + key(device, vkey)


def answer(yes, keys=b""):
    """A question's answer, and the keys (each two bytes, at most three) that arrive while it is open."""
    return bytes([yes | (len(keys) // 2) << 1]) + keys


def in_out(*decisions):
    out = b"".join(key(j, VK["ins" if d == "I" else "del"], EXTENDED) for j, d in enumerate(decisions))
    return out + key(MAIN, VK["space"])


KEY_SEEDS = {
    "three-judges-integers": options(3) + bind(3) + bytes([START]) + vote("7", "8", "8") + vote("10", "5", "9")
    + bytes([REVOKE, YES]) + vote("2", "3", "4") + score(0, "1") + key(0, VK["enter"]),
    "five-decimals-high-zero": options(5, high=1, decimals=1, zero=1) + bind(5) + bytes([START])
    + vote("99.5", "0", "100", "12.3", "7.E") + vote("0", "0", "5", "5", "5") + vote("55", "55", "55", "55", "55"),
    "one-judge-sum-rounded": options(1, round_=1, add=1) + bind(1) + bytes([START]) + vote("7") + vote("1E")
    + score(0, "1") + key(0, VK["back"]) + key(0, VK["enter"]) + key(0, VK["0"]) + key(0, VK["enter"]),
    "in-out-three": options(3) + bind(3) + bytes([START, INOUT]) + in_out("I", "I", "O") + in_out("O", "O", "I")
    + bytes([REVOKE, YES, NUMERIC]) + vote("5", "6", "7"),
    "autosave-restart": options(3, autosave=1) + bind(3) + bytes([START]) + vote("5", "5", "5")
    + vote("6", "6", "6") + vote("7", "7", "7", after=b"\0") + bytes([START, 0, YES, 1]) + vote("8", "8", "8"),
    "hidden-two-judges-save": options(2, hide=1, decimals=1) + bind(2) + bytes([START]) + vote("7.5", "7E")
    + bytes([SAVE, 3, 0]) + bytes([SAVE, 0]) + vote("1.E", "10") + bytes([EXIT, NO, EXIT, YES]),
    "setup-twice-and-strays": options(2) + bytes([SETUP]) + key(0, 0x60) + key(0, 0x61) + key(7, 0x60)
    + bind(2) + bytes([START]) + key(6, VK["5"]) + key(7, VK["5"]) + key(MAIN, VK["5"]) + vote("5", "6"),
    # Judge 1 unplugged mid-entry and plugged in again at the same socket; the entry and judge 2's
    # cast stay, and the vote completes once judge 1 finishes.
    "unplug-replug-same-port": options(3) + plug(0, 1) + plug(1, 2) + bind(3) + bytes([START]) + score(0, "1")
    + score(1, "8") + unplug(0) + key(0, VK["5"]) + plug(0, 1) + score(0, "0") + score(2, "5")
    + key(MAIN, VK["space"]),
    # The operator's keyboard unplugged; a stray keyboard arrives at another socket and its first key
    # binds it. Judge 2 unplugged, plugged in with no port told, bound by its first key; judge 3's
    # keypad has NumLock off (End for 1), the timers end, and keys arrive under the revoke question.
    "operator-stray-numlock-box": options(3) + bind(3) + bytes([START]) + unplug(MAIN) + plug(STRAY, 2)
    + tap(STRAY, 0x41) + score(0, "6") + unplug(1) + key(1, VK["7"]) + plug(1) + tap(1, VK["3"]) + score(1, "7")
    + key(2, 0x23) + key(2, VK["enter"]) + bytes([TIMERS_END]) + score(2, "9") + key(STRAY, VK["space"])
    + bytes([TIMERS_END, REVOKE]) + answer(1, key(0, VK["5"]) + key(STRAY, VK["space"])) + vote("4", "5", "6"),
}

KEY_DICT = [bytes([b]) for b in range(SETUP, EXIT + 1)] + [bytes([TIMERS_END])]
for device in list(range(5)) + [MAIN, STRAY]:
    KEY_DICT += [unplug(device)] + [plug(device, port) for port in range(4)]
for device in list(range(5)) + [MAIN]:
    for vk in sorted(set(VK.values()) | {0x60, 0x67, 0x69, 0xBD, 0xBE}):
        KEY_DICT.append(key(device, vk))
    for vk in (VK["enter"], VK["ins"], VK["del"]):
        KEY_DICT.append(key(device, vk, EXTENDED))
    # A keypad with NumLock off: Ins, End, Down, PgDn, Left, Clear, Right, Home, Up, PgUp, Del.
    for vk in (0x2D, 0x23, 0x28, 0x22, 0x25, 0x0C, 0x27, 0x24, 0x26, 0x21, 0x2E):
        KEY_DICT.append(key(device, vk))

# --- settings_file ------------------------------------------------------------------------------
NAMES = ["NumJudges", "HideJudgesScores", "RoundTotalScore", "AddTotalScore", "AutoSaveHistoryList",
         "ScoreRangeHigh", "AllowDecPt", "ZeroVoteOption"]


def ini(values, section="[General]", eol="\n", sep="="):
    lines = [section] + [f"{n}{sep}{v}" for n, v in zip(NAMES, values)]
    return (eol.join(lines) + eol).encode()


SETTINGS_SEEDS = {
    "all-valid": ini([5, 1, 0, 1, 0, 1, 1, 0]),
    "defaults-written": ini([3, 0, 0, 0, 0, 0, 0, 0]),
    "four-judges": ini([4, 0, 0, 0, 0, 0, 0, 0]),
    "flag-two": ini([3, 2, 0, 0, 0, 0, 0, 0]),
    "one-missing": ini([1, 0, 0, 0, 0, 0, 0, 0])[:-len(b"ZeroVoteOption=0\n")],
    "crlf-spaces-comments": b"; options\r\n[General]\r\n" + ini([2, 0, 1, 0, 1, 0, 0, 1], "", "\r\n", " = ")
    + b"# end\r\n[Other]\r\nNumJudges=9\r\n",
    "quoted-and-huge": ini(['"1"', 0, 0, 0, 0, 0, 0, 4294967296]),
    "empty": b"",
}
SETTINGS_DICT = [n.encode() for n in NAMES] + [b"[General]", b"=", b"\r\n", b"4294967295", b"4294967296",
                                                b'"', b";", b"%", b"\\", b"@Variant(", b"[", b"]"]

# --- journal_reader ---------------------------------------------------------------------------
# A journal file (mode byte 0, then the file; its last two bytes also choose a cut), or records for
# the journal's own format code to write (mode byte 1, then records, then four bytes: cut, damage).


def jtext(text):
    return struct.pack("<I", len(text)) + text


def jrecord(body):
    return struct.pack("<I", len(body)) + body + struct.pack("<I", zlib.crc32(body))


def jbody(kind, fields, time=1797285900):
    return bytes([kind]) + struct.pack("<q", time) + fields


J_HEADER = b"JUREXJNL" + struct.pack("<HH", 1, 0)
J_HEADER += struct.pack("<I", zlib.crc32(J_HEADER))
J_OPTIONS = jrecord(jbody(1, struct.pack("<H", 3) + bytes([0, 0, 0, 1, 0, 0, 0]) + jtext(b"/judging/night.csv")
                          + jtext(b"night.csv")))


def jrow(picture, cells, line, special=0):
    return jrecord(jbody(3, struct.pack("<H", picture) + bytes([special, len(cells)])
                         + b"".join(jtext(c) for c in cells) + jtext(line)))


J_FILE = J_HEADER + J_OPTIONS + jrow(1, [b"1", b"8.0", b"7", b"8", b"9"], b"1, 8.0, 7, 8, 9") \
    + jrow(2, [b"2", b"6.7", b"10", b"5", b"5"], b"2, 6.7, 10, 5, 5") + jrecord(jbody(4, b""))
# Written records: options (3 judges), two rows, a revoke, a switch to IN/OUT, a special row.
J_WRITTEN = bytes([0x08, 0x08, 4]) + b"a.cs" + bytes([0, 0, 0]) \
    + bytes([0x02]) + b"".join(bytes([1, c]) for c in b"1579") + bytes([1, 0, 1, ord("x"), 0, 0]) \
    + bytes([0x02]) + b"".join(bytes([1, c]) for c in b"2555") + bytes([2, 0, 0, 0, 0]) \
    + bytes([0x03, 5, 0]) + bytes([0x01, 1, 0, 0, 0]) + bytes([0x06]) + b"".join(bytes([1, c]) for c in b"1IIO") \
    + bytes([1, 0, 0, 0, 0]) + struct.pack("<HH", 50, 70)
# Four votes, the size field of the second one's record damaged (one bit) so that it points past the
# end of the file while the third and fourth follow: damage, not an append cut short.
J_ROWS = [jrow(n, [str(n).encode(), b"8.0", b"7", b"8", b"9"], b"%d, 8.0, 7, 8, 9" % n) for n in range(1, 5)]
J_SIZE_PAST_END = bytearray(J_HEADER + J_OPTIONS + b"".join(J_ROWS))
J_SIZE_PAST_END[len(J_HEADER) + len(J_OPTIONS) + len(J_ROWS[0]) + 1] ^= 0x02
JOURNAL_SEEDS = {
    "file-two-rows-revoked": b"\0" + J_FILE,
    "file-torn-last-row": b"\0" + J_FILE[:-7],
    "file-zero-tail": b"\0" + J_FILE + bytes(12),
    "file-other-version": b"\0" + J_HEADER[:8] + struct.pack("<H", 2) + J_FILE[10:],
    "file-foreign": b"\0" + b"1, 8.0, 7, 8, 9\r\n",
    "file-size-field-past-the-end": b"\0" + bytes(J_SIZE_PAST_END),
    "written-rows-revoke-special": b"\1" + J_WRITTEN,
}

# --- raw_input ----------------------------------------------------------------------------------


def raw(dw_type, device, flags=0, vkey=0, size=None):
    header = struct.pack("<IIQQ", dw_type, 40, device, 0)
    keyboard = struct.pack("<HHHHII", 0x47, flags, 0, vkey, 0x101, 0)
    data = header + (keyboard if dw_type == 1 else b"\0" * 24)
    return data if size is None else data[:size]


RAW_SEEDS = {
    "keypad-7-released": raw(1, 0x101, 1, 0x67),
    "keypad-enter-pressed": raw(1, 0x102, 2, 0x0D),
    "space-released": raw(1, 0x200, 1, 0x20),
    "mouse": raw(0, 0x300),
    "cut-keyboard": raw(1, 0x101, 1, 0x67, 30),
    # Also a removal (first byte 2: GIDC_REMOVAL) of device 0x101.
    "hid-or-removal": raw(2, 0x101),
    # A device interface name as UTF-16 units, with a letter beyond ASCII.
    "device-name": "\\\\?\\HID#VID_046D&PID_C31C&MI_00#7&2B5C4F2A&0&0000#{884b96c3-56ef-11d1-bc8c-00a0c91e6bf6}\u00c4"
    .encode("utf-16-le"),
}

# --- evdev_stream -------------------------------------------------------------------------------
K = {"1": 0, "5": 1, "0": 2, "kp0": 3, "kp1": 4, "kp7": 5, "kp9": 6, "kpdot": 7, "kpenter": 8, "enter": 9,
     "space": 10, "numlock": 14}
READ = 6


def interrupted_read(call):
    return bytes([7 | (call - 1) << 3])


def tap(name):
    return bytes([1, K[name], 0, K[name]])


EVDEV_SEEDS = {
    "taps-and-reads": bytes([30 | 1 << 6]) + tap("kp7") + bytes([READ]) + tap("kpenter") + bytes([READ]),
    "overflow-with-held-key": bytes([2 | 1 << 6]) + bytes([1, K["kp1"]]) + tap("5") * 4 + bytes([0, K["kp1"], READ]),
    "numlock-twice-while-dropped": bytes([4 | 1 << 6 | 1 << 7]) + tap("numlock") + bytes([READ]) + tap("numlock")
    + bytes([1, K["numlock"], 2, K["numlock"], READ]),
    "led-and-others-then-unplug": bytes([10]) + bytes([4, 1, 5, 3, 5, 2, READ, 3, 0x1E, 0, 1, READ, 0xFF]),
    # Interrupted at the first call, then in the replay after an overflow dropped a release.
    "interrupted-reads": bytes([2 | 1 << 6]) + tap("kp7") + interrupted_read(1) + bytes([1, K["kp1"]])
    + tap("5") * 3 + bytes([0, K["kp1"]]) + interrupted_read(3),
}


# --- web_messages -------------------------------------------------------------------------------
HEAD, MESSAGE, JOIN, RESUME, FORGET, WAIT, WRONG = 0, 1, 2, 3, 4, 5, 6


def head(text):
    data = text.encode("latin-1")
    return bytes([HEAD]) + struct.pack("<H", len(data)) + data


def message(text, address=0):
    data = text.encode("latin-1")
    return bytes([MESSAGE | address << 5, len(data)]) + data


def join(address, right=True):
    return bytes([JOIN if right else WRONG, address])


def resume(address, index, forged=b""):
    return bytes([RESUME, address, index]) + forged


HOST = "Host: 127.0.0.1:8742\r\n"
WEB_SEEDS = {
    "page-request": head("GET / HTTP/1.1\r\n" + HOST + "Accept: */*\r\n\r\n"),
    "websocket-upgrade": head("GET /ws HTTP/1.1\r\n" + HOST + "Origin: http://127.0.0.1:8742\r\nUpgrade: websocket\r\n"
                              "Connection: Upgrade\r\nSec-WebSocket-Version: 13\r\n\r\n")
    + head("POST /ws?x=1 HTTP/1.0\r\n" + HOST + "Content-Length: 12\r\n\r\n"),
    "join-keys-resume": join(0) + message("key 7") + message("key enter") + resume(1, 0)
    + join(2, False) * 5 + join(2) + bytes([WAIT, 60]) + join(2),
    "ipv6-network-pause": join(3, False) * 3 + join(4, False) * 2 + join(4) + join(5) + resume(7, 0),
    "forged-and-forgotten": join(0) + join(1) + bytes([FORGET, 1]) + resume(0, 0) + resume(1, 1)
    + resume(2, 200, bytes(range(32))),
    "messages": message("join 000000") + message("resume " + "0123456789abcdef" * 2, 3) + message("key 10")
    + message("key out") + message("JOIN 123456") + message("join 12345\x00"),
}
WEB_DICT = [s.encode() for s in ["join ", "resume ", "key ", "enter", "back", "\r\n", "\r\n\r\n", "Host: ",
                                  "Origin: http://", "Upgrade: websocket", "Connection: Upgrade",
                                  "Content-Length: ", "Transfer-Encoding: ", "GET /ws HTTP/1.1", "HTTP/1.0"]]


# --- competition_records ------------------------------------------------------------------------
def items(*texts):
    out = b""
    for t in texts:
        t = t if isinstance(t, bytes) else str(t).encode()
        out += str(len(t)).encode() + b":" + t
    return out


def entries_record(entries, order, folder=0):
    body = items("entries/1", "/club/entries.csv", folder, "digest", len(entries))
    for row, (id_, title, author, file_) in enumerate(entries, 2):
        body += items(id_, title, author, "Club", "Open", file_, "/club/" + file_, row)
    body += items(1, 5, "Entry E2: the file \"x.jpg\" does not exist.", len(order), *order)
    return body


def progress_record(cursor, rows):
    body = items("progress/1", cursor, len(rows))
    for special, entry in rows:
        body += items(special, entry)
    return body


def competition_seed(rows, first_special, entries, progress):
    return bytes([len(entries) & 0xFF, rows | first_special << 4]) + struct.pack("<H", len(entries)) + entries + progress


ENTRIES = [("E1", "Dawn", "Ann", "e1.jpg"), ("E2", "Dusk, late", "Bo \"B\"", "e2.jpg"), ("E3", "Noon", "Ann", "e3.jpg")]
COMPETITION_SEEDS = {
    "opened": competition_seed(0, 0, entries_record(ENTRIES, [0, 1, 2]), progress_record(0, [])),
    "voted-shuffled": competition_seed(3, 1, entries_record(ENTRIES, [2, 0, 1]),
                                       progress_record(1, [(1, "-"), (0, 2), (0, 0)])),
    "vote-after-progress": competition_seed(3, 0, entries_record(ENTRIES, [0, 1, 2]), progress_record(1, [(0, 0)])),
    "revoke-after-progress": competition_seed(1, 0, entries_record(ENTRIES, [0, 1, 2]),
                                              progress_record(2, [(0, 0), (0, 1)])),
    "no-progress": competition_seed(2, 0, entries_record(ENTRIES, [0, 1, 2]), b""),
}


def write(target, seeds):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def write_dict(path, entries):
    with open(path, "w") as f:
        f.write("# Written by fuzz/corpus/make_seeds.py.\n")
        for i, entry in enumerate(entries):
            f.write("t%d=\"%s\"\n" % (i, "".join("\\x%02X" % b for b in entry)))


write("key_stream", KEY_SEEDS)
write("settings_file", SETTINGS_SEEDS)
write("journal_reader", JOURNAL_SEEDS)
write("raw_input", RAW_SEEDS)
write("evdev_stream", EVDEV_SEEDS)
write("web_messages", WEB_SEEDS)
write("competition_records", COMPETITION_SEEDS)
write_dict(os.path.join(HERE, "..", "key_stream.dict"), KEY_DICT)
write_dict(os.path.join(HERE, "..", "settings_file.dict"), SETTINGS_DICT)
write_dict(os.path.join(HERE, "..", "web_messages.dict"), WEB_DICT)
