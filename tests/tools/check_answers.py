#!/usr/bin/env python3
"""Checks the questions that questiondump writes, one JSON object per line.

    check_answers.py [FILE ...]
        reads the lines of one or more runs (standard input without files)
    check_answers.py --questiondump PATH [--seeds S ...] -- QUESTIONDUMP-ARGUMENTS
        runs questiondump once per seed and checks each run

Every run (one topic, one seed) is checked for:
  lines      each line is a JSON object with the fields of a question
  count      as many questions as were asked for (when the checker ran them)
  duplicate  no two questions with the same question text or identifier
  parse      every text parses: the bracketed math blocks of the question,
             the answer and every choice; no answer or choice is undefined
             (division by zero)
  key        a multiple-choice answer is the choice its index names
  choices    in a multiple-choice question no wrong choice equals the answer
             in value, and no two choices are equal in value (numbers and
             expressions by simplify(a - b) == 0, solution lists as sets)
  topic      the question type's own check, from TOPIC_CHECKS (keyed by the
             class name that documents store)

Each failure names the topic, the seed, the question's index and the check,
and is followed by the questiondump command that repeats the run.
Exit status: 0 all passed, 1 a check failed, 2 bad usage or questiondump failed.
Needs SymPy (Debian: python3-sympy).
"""

import json
import re
import shlex
import subprocess
import sys

import sympy
from sympy.parsing.sympy_parser import (
    convert_xor,
    implicit_multiplication_application,
    parse_expr,
    standard_transformations,
)

REQUIRED = ("topic", "seed", "index", "id", "type", "question", "answer", "answerIndex", "choices")
# Answers and choices without math must be one of these (lower case); a
# question-type issue adds its own words.
FIXED_KEYS = {
    "no solution",
    "infinitely many solutions",
    "not factorable",
    "no unique solution",
    "none of these",
    "undefined",
    "all real numbers",
}
MULTIPLE_CHOICE = 8


class Unparsable(Exception):
    pass


# ---------------------------------------------------------------- math text

_TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
# Only these characters reach the parser (which evaluates Python): the
# editable math of the program's texts needs nothing more.
_SAFE = re.compile(r"^[A-Za-z0-9_+\-*/^().,|\s]*$")
def _root(n, x):
    """root(n, x): the real n-th root where there is one."""
    if x.is_number and x.is_negative and n.is_odd:
        return sympy.real_root(x, n)
    return sympy.root(x, n)


def _log(*args):
    """log(x) is the common logarithm; log(b, x) the logarithm to base b."""
    return sympy.log(args[0], 10) if len(args) == 1 else sympy.log(args[1], args[0])


# The program's own spellings: root(2, x), log(e, x), PI, e and i.
_NAMES = {
    "sqrt": sympy.sqrt,
    "root": _root,
    "abs": sympy.Abs,
    "pi": sympy.pi,
    "PI": sympy.pi,
    "e": sympy.E,
    "i": sympy.I,
    "ln": sympy.log,
    "log": _log,
    "sin": sympy.sin,
    "cos": sympy.cos,
    "tan": sympy.tan,
}
# The parser's namespace: SymPy's names, no Python built-ins.
_GLOBALS = {}
exec("from sympy import *", _GLOBALS)
_GLOBALS["__builtins__"] = {}
_RELATIONS = ("<=", ">=", "!=", "<", ">", "=")
_UNICODE = {"\u2212": "-", "\u00d7": "*", "\u00b7": "*", "\u00f7": "/", "\u2264": "<=",
            "\u2265": ">=", "\u2260": "!=", "\u03c0": "pi", "\u221a": "sqrt"}


def _without_pictures(text):
    return re.sub(r"\{picture:[^}]*\}", " ", text)


def math_spans(text):
    """(start, end) of each bracketed math block, brackets included; "\\["
    is a literal bracket."""
    spans, depth, start, i = [], 0, 0, 0
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text):
            i += 2
            continue
        if ch == "[":
            if depth == 0:
                start = i
            depth += 1
        elif ch == "]" and depth > 0:
            depth -= 1
            if depth == 0:
                spans.append((start, i + 1))
        i += 1
    if depth != 0:
        raise Unparsable("unbalanced brackets in %r" % text)
    return spans


def math_blocks(text):
    """The bracketed math blocks of a text. A picture written as
    {picture: ...} is no math."""
    text = _without_pictures(text)
    return [text[a + 1:b - 1] for a, b in math_spans(text)]


def parse_expression(text):
    for k, v in _UNICODE.items():
        text = text.replace(k, v)
    text = text.strip()
    if not text:
        raise Unparsable("empty math")
    if not _SAFE.match(text) or "__" in text:
        raise Unparsable("unexpected characters in %r" % text)
    # A coefficient and its letters are one term: 2 / 3x is 2 / (3x) and
    # x ^ 2y is x ^ (2y). Not before a function's parenthesis: 3sqrt(5).
    text = re.sub(r"(?<![\w.])(\d+(?:\.\d+)?)([A-Za-z]+)(?![A-Za-z]|\s*\()", r"(\1*\2)", text)
    # |a| as abs(a), innermost first.
    while "|" in text:
        new = re.sub(r"\|([^|]*)\|", r"abs(\1)", text, count=1)
        if new == text:
            raise Unparsable("unbalanced bars in %r" % text)
        text = new
    try:
        return parse_expr(text, local_dict=dict(_NAMES), global_dict=dict(_GLOBALS),
                          transformations=_TRANSFORMS, evaluate=True)
    except Exception as exc:  # sympy raises many kinds for bad text
        raise Unparsable("%r: %s" % (text, exc))


def split_top(text, separators):
    """Splits at the separators outside parentheses."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(text):
        ch = text[i]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0:
            for sep in separators:
                if text.startswith(sep, i):
                    parts.append(text[start:i])
                    start = i + len(sep)
                    i = start - 1
                    break
        i += 1
    parts.append(text[start:])
    return parts


class Relation:
    """lhs op rhs; an equation "x = v" with a lone symbol on the left is an
    assignment and compares by symbol and value."""

    def __init__(self, lhs, op, rhs):
        self.lhs, self.op, self.rhs = lhs, op, rhs

    def __repr__(self):
        return "%s %s %s" % (self.lhs, self.op, self.rhs)


def parse_math(text):
    """One block: an expression, a relation, or a list of them (a set)."""
    text = text.strip()
    if text.startswith("{") and text.endswith("}"):
        text = text[1:-1]
    parts = [p for p in split_top(text, (" or ", " and ", ",")) if p.strip()]
    if len(parts) > 1:
        return frozenset_of([parse_math(p) for p in parts])
    for op in _RELATIONS:
        pieces = split_top(text, (op,))
        if len(pieces) == 2 and not (op in ("<", ">") and re.search(r"[<>]=", text)):
            return Relation(parse_expression(pieces[0]), op, parse_expression(pieces[1]))
    return parse_expression(text)


class MathList(tuple):
    """The members of a written list, compared as a set."""


def frozenset_of(items):
    return MathList(items)


def parse_text(text):
    """Every math block of a text."""
    if "Internal error" in text:
        raise Unparsable("the text reports an internal error: %r" % text)
    blocks = math_blocks(text)
    return [parse_math(b) for b in blocks]


def _words(text):
    """The words between math blocks that tell answers apart ("mult. 2",
    "All reals except"); separators and braces say nothing."""
    text = re.sub(r"[{},.]|\b(or|and)\b", " ", text.lower())
    return " ".join(text.split())


class Written:
    """A whole answer or choice: the words before its first block, and each
    block's value with the words that follow it (a multiplicity)."""

    def __init__(self, text):
        self.text = text
        plain = _without_pictures(text)
        spans = math_spans(plain)
        self.prefix = _words(plain[:spans[0][0]] if spans else plain)
        self.items = []
        for k, (a, b) in enumerate(spans):
            following = plain[b:spans[k + 1][0]] if k + 1 < len(spans) else plain[b:]
            self.items.append((parse_math(plain[a + 1:b - 1]), _words(following)))

    def same(self, other):
        """Equal in value; several blocks compare as sets of (value, words)."""
        if self.prefix != other.prefix or len(self.items) != len(other.items):
            return False
        if len(self.items) == 1:
            (va, wa), (vb, wb) = self.items[0], other.items[0]
            return wa == wb and equal_value(va, vb)
        left = list(other.items)
        for value, words in self.items:
            match = next((k for k, (v, w) in enumerate(left) if w == words and equal_value(value, v)), None)
            if match is None:
                return False
            left.pop(match)
        return True


def equal_value(a, b):
    """Equal in value: expressions by simplify(a - b) == 0, relations by
    their sides, lists as sets."""
    if isinstance(a, MathList) or isinstance(b, MathList):
        la = list(a) if isinstance(a, MathList) else [a]
        lb = list(b) if isinstance(b, MathList) else [b]
        return all(any(equal_value(x, y) for y in lb) for x in la) and all(
            any(equal_value(y, x) for x in la) for y in lb)
    if isinstance(a, Relation) or isinstance(b, Relation):
        if not (isinstance(a, Relation) and isinstance(b, Relation)) or a.op != b.op:
            return False
        if equal_value(a.lhs, b.lhs) and equal_value(a.rhs, b.rhs):
            return True
        if a.op in ("=", "!="):
            if equal_value(a.lhs, b.rhs) and equal_value(a.rhs, b.lhs):
                return True
            # The same equation written another way: proportional sides.
            da, db = a.lhs - a.rhs, b.lhs - b.rhs
            if da.free_symbols and da.free_symbols == db.free_symbols:
                ratio = sympy.simplify(da / db)
                return ratio.is_number and ratio != 0
        return False
    if isinstance(a, sympy.Tuple) or isinstance(b, sympy.Tuple):
        return (isinstance(a, sympy.Tuple) and isinstance(b, sympy.Tuple) and len(a) == len(b)
                and all(equal_value(x, y) for x, y in zip(a, b)))
    try:
        return sympy.simplify(a - b) == 0
    except Exception:
        return False


def undefined(value):
    """A value that is no number: 1/0, 0/0 and the like."""
    if isinstance(value, MathList):
        return any(undefined(v) for v in value)
    if isinstance(value, Relation):
        return undefined(value.lhs) or undefined(value.rhs)
    return isinstance(value, sympy.Basic) and value.has(sympy.zoo, sympy.nan, sympy.oo, -sympy.oo)


def value_of(text):
    """The math of a text that holds exactly one block, or None."""
    values = parse_text(text)
    return values[0] if len(values) == 1 else None


# ------------------------------------------------------------- topic checks

def check_value_or_solution(q):
    """The answer is the value of the question's one math block, or for an
    equation the assignment that solves it."""
    asked = value_of(q["question"]["text"])
    answer = value_of(q["answer"]["text"])
    if asked is None or answer is None:
        return "the question and the answer must each hold one math block"
    if isinstance(asked, Relation):
        if not isinstance(answer, Relation) or answer.op != "=" or not answer.lhs.is_Symbol:
            return "the answer %r is no solution of the form x = value" % q["answer"]["text"]
        residue = sympy.simplify((asked.lhs - asked.rhs).subs(answer.lhs, answer.rhs))
        if residue != 0:
            return "%s does not solve %s" % (answer, asked)
        return None
    if not equal_value(asked, answer):
        return "the answer %s is not the value of %s (%s)" % (
            q["answer"]["text"], q["question"]["text"], sympy.simplify(asked))
    return None


def _written_set(text):
    """A solution set as printed: "all", the empty set, or its values."""
    words = _words(_without_pictures(text))
    blocks = parse_text(text)
    if not blocks:
        if words == "all real numbers":
            return "all"
        if words == "no solution":
            return sympy.S.EmptySet
        raise Unparsable("no solution set in %r" % text)
    values = []
    for b in blocks:
        values.extend(list(b) if isinstance(b, MathList) else [b])
    return sympy.FiniteSet(*[sympy.nsimplify(v, rational=True) for v in values])


def _decimal_places(text):
    return max([len(m) for m in re.findall(r"\d\.(\d+)", text)] + [0])


def check_equation_solution_set(q):
    """The key is SymPy's real solution set of the one equation (all reals
    for an identity, empty for a contradiction); no wrong choice is the same
    set; decimals have at most 3 places."""
    # Decimals as exact fractions, so that 2 * 4.9 is 9.8 exactly.
    exact = re.sub(r"(\d+)\.(\d+)", lambda m: "(%d/1%s)" % (int(m.group(1) + m.group(2)), "0" * len(m.group(2))),
                   q["question"]["text"])
    asked = value_of(exact)
    if not isinstance(asked, Relation) or asked.op != "=":
        return "the question %r is no equation" % q["question"]["text"]
    difference = asked.lhs - asked.rhs
    symbols = difference.free_symbols or (asked.lhs.free_symbols | asked.rhs.free_symbols)
    if len(symbols) > 1:
        return "the question %r has more than one variable" % q["question"]["text"]
    symbol = next(iter(symbols)) if symbols else sympy.Symbol("x")
    expected = sympy.solveset(sympy.nsimplify(difference, rational=True), symbol, sympy.S.Reals)
    key = _written_set(q["answer"]["text"])
    if key == "all":
        if expected != sympy.S.Reals:
            return "%s is not true for all reals (%s)" % (asked, expected)
    elif expected != key:
        return "the key %s is not the solution set %s of %s" % (q["answer"]["text"], expected, asked)
    for text in [q["question"]["text"], q["answer"]["text"]] + [c["text"] for c in q["choices"]]:
        if _decimal_places(text) > 3:
            return "more than 3 decimal places in %r" % text
    for i, c in enumerate(q["choices"]):
        if i != q["answerIndex"] and _written_set(c["text"]) == key:
            return "choice %d %r equals the key" % (i, c["text"])
    return None


# Each question-type issue adds its class names here.
TOPIC_CHECKS = {
    "CheckerTestSums": check_value_or_solution,
    "CheckerTestWrongKey": check_value_or_solution,
    "CheckerTestDecimalChoice": check_value_or_solution,
    "CheckerTestReorderedSum": check_value_or_solution,
    "CheckerTestSameText": check_value_or_solution,
    "RestartTestFinite": check_value_or_solution,
    "RestartTestAnswerChoice": check_value_or_solution,
    "MMultiStepEquationsGenerator": check_equation_solution_set,
    "MAbsValueEquationsGenerator": check_equation_solution_set,
}


# ------------------------------------------------------------------ a run

class Failure:
    def __init__(self, topic, seed, index, check, message):
        self.topic, self.seed, self.index, self.check, self.message = topic, seed, index, check, message

    def __str__(self):
        return "FAIL %s seed %s index %s [%s]: %s" % (
            self.topic, self.seed, self.index, self.check, self.message)


def check_question(q, failures):
    def fail(check, message):
        failures.append(Failure(q["topic"], q["seed"], q["index"], check, message))

    texts = [("question", q["question"]["text"]), ("answer", q["answer"]["text"])]
    texts += [("choice %d" % i, c["text"]) for i, c in enumerate(q["choices"])]
    written = {}
    for name, text in texts:
        try:
            blocks = parse_text(text)
            written[name] = Written(text)
        except Unparsable as exc:
            fail("parse", "%s does not parse: %s" % (name, exc))
            return
        if not blocks and name != "question" and _words(text) not in FIXED_KEYS:
            fail("parse", "%s %r holds no math and no known fixed answer" % (name, text))
            return
        if name != "question" and any(undefined(b) for b in blocks):
            fail("parse", "%s %r has no value (division by zero or the like)" % (name, text))
            return

    if q["type"] == MULTIPLE_CHOICE:
        index = q["answerIndex"]
        if not 0 <= index < len(q["choices"]) or q["choices"][index]["text"] != q["answer"]["text"]:
            fail("key", "answer index %d does not name the answer %r" % (index, q["answer"]["text"]))
            return
        choices = [written["choice %d" % i] for i in range(len(q["choices"]))]
        for i, c in enumerate(choices):
            if i != index and c.same(written["answer"]):
                fail("choices", "wrong choice %d %r equals the answer %r in value" % (
                    i, q["choices"][i]["text"], q["answer"]["text"]))
                return
        for i in range(len(choices)):
            for j in range(i + 1, len(choices)):
                if i != index and j != index and choices[i].same(choices[j]):
                    fail("choices", "wrong choices %d %r and %d %r are equal in value" % (
                        i, q["choices"][i]["text"], j, q["choices"][j]["text"]))
                    return

    check = TOPIC_CHECKS.get(q["topic"])
    if check:
        message = check(q)
        if message:
            fail("topic", message)


def check_run(lines, expected_count=None):
    """Failures of one run's lines (one topic and seed)."""
    failures, questions = [], []
    for number, line in enumerate(lines):
        try:
            q = json.loads(line)
            missing = [k for k in REQUIRED if k not in q]
            if missing:
                raise ValueError("missing " + ", ".join(missing))
        except ValueError as exc:
            failures.append(Failure("?", "?", number, "lines", "line %d: %s" % (number + 1, exc)))
            continue
        questions.append(q)
    if not questions:
        if expected_count:
            failures.append(Failure("?", "?", "-", "count", "no questions"))
        return failures
    topic, seed = questions[0]["topic"], questions[0]["seed"]
    if expected_count is not None and len(questions) != expected_count:
        failures.append(Failure(topic, seed, "-", "count",
                                "%d questions where %d were asked for" % (len(questions), expected_count)))
    texts, ids = {}, {}
    for q in questions:
        text, ident = q["question"]["text"], tuple(q["id"])
        if text in texts:
            failures.append(Failure(topic, seed, q["index"], "duplicate",
                                    "same question text as index %s: %r" % (texts[text], text)))
        texts.setdefault(text, q["index"])
        if ident in ids:
            failures.append(Failure(topic, seed, q["index"], "duplicate",
                                    "same identifier as index %s: %s" % (ids[ident], list(ident))))
        ids.setdefault(ident, q["index"])
        check_question(q, failures)
    return failures


def report(failures, command):
    for f in failures:
        print(f)
        print("  repeat with: %s" % command)


def run_questiondump(path, seeds, args):
    """Runs and checks each seed; the exit status."""
    count = None
    if "--count" in args:
        count = int(args[args.index("--count") + 1])
    passed = True
    for seed in seeds:
        command = [path] + list(args) + ["--seed", str(seed)]
        done = subprocess.run(command, capture_output=True, text=True)
        shown = shlex.join(command)
        if done.returncode != 0:
            print("FAIL questiondump ended with status %d: %s" % (done.returncode, done.stderr.strip()))
            print("  repeat with: %s" % shown)
            return 2
        lines = [l for l in done.stdout.splitlines() if l.strip()]
        failures = check_run(lines, count)
        report(failures, shown)
        passed = passed and not failures
        print("%s seed %s: %d questions, %s" % (
            args[args.index("--class") + 1] if "--class" in args else "?", seed, len(lines),
            "passed" if not failures else "%d failures" % len(failures)))
    return 0 if passed else 1


def check_files(paths):
    """Lines of several runs, grouped by topic and seed."""
    streams = [open(p, encoding="utf-8") for p in paths] if paths else [sys.stdin]
    runs = {}
    for stream in streams:
        for line in stream:
            if not line.strip():
                continue
            try:
                q = json.loads(line)
                key = (q.get("topic"), q.get("seed"))
            except ValueError:
                key = ("?", "?")
            runs.setdefault(key, []).append(line)
    passed = True
    for (topic, seed), lines in runs.items():
        failures = check_run(lines)
        command = shlex.join(["questiondump", "--class", str(topic), "--count", str(len(lines)),
                              "--seed", str(seed)])
        report(failures, command + "  (with the run's preset, format and requests)")
        passed = passed and not failures
    return passed


def main(argv):
    if argv and argv[0] == "--questiondump":
        if "--" not in argv or len(argv) < 2:
            print(__doc__, file=sys.stderr)
            return 2
        cut = argv.index("--")
        head, args = argv[:cut], argv[cut + 1:]
        path = head[1]
        seeds = head[head.index("--seeds") + 1:] if "--seeds" in head else ["1"]
        return run_questiondump(path, seeds, args)
    if argv and argv[0] in ("-h", "--help"):
        print(__doc__)
        return 0
    return 0 if check_files(argv) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
