#!/usr/bin/env python3
"""The answer checker's own tests: its value comparisons and parse rules,
and, through questiondump, the tests-only types: the good one passes and
each planted fault is reported with topic, index and check, followed by the
command that repeats the run.

    test_check_answers.py QUESTIONDUMP-PATH
"""

import json
import os
import re
import shlex
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_answers  # noqa: E402

QUESTIONDUMP = None
CHECKER = os.path.join(HERE, "check_answers.py")
FAIL_LINE = re.compile(r"^FAIL (\S+) seed (\d+) index (\d+) \[(\w+)\]: (.*)$")


def dump(*args):
    done = subprocess.run([QUESTIONDUMP] + list(args), capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError("questiondump %s: %s" % (args, done.stderr))
    return done.stdout


def check(cls, count=8, seeds=("1", "2"), more=()):
    done = subprocess.run([sys.executable, CHECKER, "--questiondump", QUESTIONDUMP, "--seeds"]
                          + list(seeds) + ["--", "--class", cls, "--count", str(count)] + list(more),
                          capture_output=True, text=True)
    return done.returncode, done.stdout


def failures(output):
    """(topic, seed, index, check, message, repeat command) per failure."""
    lines = output.splitlines()
    out = []
    for i, line in enumerate(lines):
        m = FAIL_LINE.match(line)
        if m:
            repeat = lines[i + 1].strip()
            assert repeat.startswith("repeat with: "), repeat
            out.append(m.groups() + (repeat[len("repeat with: "):],))
    return out


class ValueComparison(unittest.TestCase):
    def test_equal_and_unequal_values(self):
        cases = [
            ("[0.5]", "[1 / 2]", True),
            ("[2x + 6]", "[6 + 2x]", True),
            ("[2 (x + 3)]", "[2x + 6]", True),
            ("[x = 1 / 2]", "[x = 0.5]", True),
            ("[x = 2 or x = 3]", "[x = 3 or x = 2]", True),
            ("[2, 3]", "[3, 2]", True),
            ("[|-4|]", "[4]", True),
            ("[sqrt(8)]", "[2sqrt(2)]", True),
            ("[x^2 - 1]", "[(x - 1)(x + 1)]", True),
            # The program's own spellings.
            ("[root(2, 8)]", "[2 * root(2, 2)]", True),
            ("[root(3, -8)]", "[-2]", True),
            ("[(x) ^ ((1 / 2))]", "[root(2, x)]", True),
            ("[log(e, x)]", "[ln(x)]", True),
            ("[log(2, 8)]", "[3]", True),
            ("[PI]", "[pi]", True),
            ("[(2i + 3)(2i - 3)]", "[-13]", True),
            ("[-2 / 3x]", "[-2 / (3x)]", True),
            ("[-2 / 3x]", "[(-2 / 3)x]", False),
            ("[(x) ^ 2y]", "[x ^ (2y)]", True),
            ("[0.33]", "[1 / 3]", False),
            ("[2x + 6]", "[2x + 5]", False),
            ("[x < 3]", "[x <= 3]", False),
            ("[(2, 3)]", "[(3, 2)]", False),
            ("[x = 2 or x = 3]", "[x = 2]", False),
            ("[x = 2]", "[2]", False),
        ]
        for a, b, expected in cases:
            with self.subTest(a=a, b=b):
                va, vb = check_answers.value_of(a), check_answers.value_of(b)
                self.assertEqual(check_answers.equal_value(va, vb), expected)

    def test_whole_answers_with_several_blocks(self):
        cases = [
            ("{[ 2 ], [ 3 ]}", "{[ 3 ], [ 2 ]}", True),
            ("[x = 2] or [x = 3]", "[x = 3] or [x = 2]", True),
            ("{[ 2 ] mult. 2, [ 3 ]}", "{[ 3 ], [ 2 ] mult. 2}", True),
            ("{[ 2 ] mult. 2, [ 3 ]}", "{[ 2 ], [ 3 ]}", False),
            ("{[ 2 ], [ 2 ]}", "{[ 2 ], [ 3 ]}", False),
            ("All reals except {[ 2 ]}", "{[ 2 ]}", False),
            ("{[ 0.5 ]}", "{[ 1 / 2 ]}", True),
        ]
        for a, b, expected in cases:
            with self.subTest(a=a, b=b):
                self.assertEqual(check_answers.Written(a).same(check_answers.Written(b)), expected)

    def test_texts_that_do_not_parse(self):
        for text in ["[2 + ]", "Internal error 76.", "[ # Illegal expression-Error 86 #  ]", "[__import__('os')]", "[open(x)] [", "[3 ; 4]"]:
            with self.subTest(text=text):
                with self.assertRaises(check_answers.Unparsable):
                    check_answers.parse_text(text)

    def test_undefined_values(self):
        for text, expected in [("[1 / 0]", True), ("[0 / 0]", True), ("[x = 2 / (3 - 3)]", True),
                               ("[x / 2]", False), ("[2, 1 / 0]", True)]:
            with self.subTest(text=text):
                self.assertEqual(check_answers.undefined(check_answers.value_of(text)), expected)

    def test_fixed_answers_and_broken_choices(self):
        def line(index, answer, choices):
            return json.dumps({"topic": "Hand", "seed": 1, "index": index, "id": [1, index, 0, 0, 0, 0, 0],
                               "type": 8, "question": {"text": "Solve [x + %d = x]" % index, "asciimath": ""},
                               "answer": {"text": choices[answer], "asciimath": ""}, "answerIndex": answer,
                               "choices": [{"text": c, "asciimath": ""} for c in choices]})
        good = line(0, 1, ["{[ 0 ]}", "No solution", "{ All real numbers. }", "None of these"])
        self.assertEqual(check_answers.check_run([good]), [])
        for index, choices, check in [
            (1, ["No solution", "Internal error 76."], "parse"),
            (2, ["No solution", "Maybe"], "parse"),
            (3, ["No solution", "[ 1 / 0 ]"], "parse"),
            (4, ["No solution", "no solution."], "choices"),
        ]:
            with self.subTest(choices=choices):
                found = check_answers.check_run([line(index, 0, choices)])
                self.assertEqual([(f.index, f.check) for f in found], [(index, check)])

    def test_escaped_brackets_and_pictures_are_no_math(self):
        self.assertEqual(check_answers.math_blocks(r"a \[b\] {picture: a triangle [ABC]} [x + 1]"),
                         ["x + 1"])


class OrderOfOperationsCheck(unittest.TestCase):
    """The order-of-operations check on hand-made lines: the problem is read
    as printed (factors side by side bind tighter than /, a negated term of a
    sum is a subtraction), and each planted fault is named."""

    @staticmethod
    def numeric(**changes):
        q = {"topic": "MOrderOfOpGenerator", "seed": 1, "index": 0, "id": [102, 5, 10, 11, 14, 5, 0],
             "type": 8, "question": {"text": "[ (4 * 2) - 1 * 3 ]", "asciimath": "`4xx2-3`"},
             "answer": {"text": "[ 5 ]", "asciimath": "`5`"}, "answerIndex": 2,
             "choices": [{"text": "[ %s ]" % c, "asciimath": ""} for c in ("6", "7", "5", "9", "3")],
             "label": "Evaluate: ", "directions": "Evaluate each expression.",
             "description": "Order of Operations with Integers",
             "options": {"IDC_NUMERIC": True, "IDC_ALGEBRAIC": False, "IDC_INTEGERS": True,
                         "IDC_NONEG": True, "numRange": 1}}
        q.update(changes)
        return q

    @staticmethod
    def algebraic(question, asciimath, answer="10", choices=("10", "8", "11", "12", "9")):
        return OrderOfOperationsCheck.numeric(
            question={"text": question, "asciimath": asciimath},
            answer={"text": "[ %s ]" % answer, "asciimath": ""}, answerIndex=0,
            choices=[{"text": "[ %s ]" % c, "asciimath": ""} for c in choices],
            label="Evaluate using the values given: ",
            directions="Evaluate each using the values given.",
            description="Evaluating Expressions with Fractions",
            options={"IDC_ALGEBRAIC": True, "IDC_FRACTIONS": True, "IDC_NONEG": True, "numRange": 2})

    def test_good_lines_pass(self):
        cases = [
            self.numeric(),
            self.algebraic("[ 10 + (-p (n - n)) ]; use [n = 7 / 2], and [p = 5]",
                           "`10-p(n-n)`; use `n=3 1/2`, and `p=5`"),
            self.algebraic("[ (c + 8) / ca ]; use [a = 5 / 8], and [c = 4]",
                           "`(c+8)/(ca)`; use `a=5/8`, and `c=4`", "24 / 5",
                ("24 / 5", "4", "17 / 10", "43 / 10", "113 / 35")),
            self.algebraic("[ a + b - c ]; use [a = 4], [b = 9], and [c = 3]",
                           "`a+b-c`; use `a=4`, `b=9`, and `c=3`"),
        ]
        for q in cases:
            with self.subTest(question=q["question"]["text"]):
                self.assertIsNone(check_answers.check_order_of_operations(q))

    def test_planted_faults_are_named(self):
        def choices(*values):
            return [{"text": "[ %s ]" % c, "asciimath": ""} for c in values]
        cases = [
            (self.numeric(answer={"text": "[ 6 ]"}, answerIndex=0), "not 5, the value"),
            (self.numeric(question={"text": "[ 3 - 5 + 7 ]", "asciimath": "`3-5+7`"}),
             "running total = -2 is negative"),
            (self.numeric(question={"text": "[ -1 * 3 + 8 ]", "asciimath": "`-3+8`"}), "is negative"),
            (self.numeric(choices=choices("6", "-1", "5", "9", "3")), "-1 is negative"),
            (self.numeric(choices=choices("6", "6", "5", "9", "3")), "four distinct"),
            (self.numeric(choices=choices("6", "5.0", "5", "9", "3")), "four distinct"),
            (self.numeric(choices=choices("6", "7", "5", "9")), "4 choices"),
            (self.numeric(choices=choices("6", "7", "5", "9", "3.1415")), "decimal places"),
            (self.numeric(question={"text": "[ 19 - 14 ]", "asciimath": "`19-14`"}), "19 is above 3 * 6"),
            (self.numeric(question={"text": "[ 3 / 40 ]", "asciimath": "`3-:40`"},
                          answer={"text": "[ 3 / 40 ]"}, choices=choices("6", "7", "3 / 40", "9", "3")),
             "below 0.1"),
            (self.numeric(label="Evaluate:"), "the label"),
            (self.numeric(directions="Evaluate each using the values given."), "the directions"),
            (self.numeric(description="Order of Operations with Decimals"), "the description"),
            (self.numeric(options={}), "no options"),
            (self.numeric(question={"text": "[ 8 - 3 ]; use [x = 1]", "asciimath": ""}), "more than its expression"),
            (self.algebraic("[ a + b ]; use [a = 1], [b = 9], and [c = 3]", ""), "letters ab, the values name abc"),
            (self.algebraic("[ a + b ]; use [a = 1] and [b = 9]", ""), "not given as"),
            (self.algebraic("[ a + b ]; use [a = 1], and [a = 9]", ""), "no value of a new letter"),
            (self.algebraic("[ a + b ]; use [a = -1], and [b = 11]", ""), "-1 is negative"),
        ]
        for q, message in cases:
            with self.subTest(message=message):
                found = check_answers.check_order_of_operations(q)
                self.assertIsNotNone(found)
                self.assertIn(message, found)


class Checker(unittest.TestCase):
    def test_the_good_type_passes(self):
        status, output = check("CheckerTestSums", count=30, seeds=("1", "2", "3"))
        self.assertEqual(status, 0, output)
        self.assertEqual(failures(output), [])

    def test_planted_faults_name_topic_index_and_check(self):
        cases = [
            ("CheckerTestWrongKey", "topic"),
            ("CheckerTestDecimalChoice", "choices"),
            ("CheckerTestReorderedSum", "choices"),
            ("CheckerTestSameText", "duplicate"),
        ]
        for cls, expected_check in cases:
            with self.subTest(cls=cls):
                status, output = check(cls)
                self.assertEqual(status, 1, output)
                found = failures(output)
                self.assertTrue(found, output)
                for topic, seed, index, which, message, repeat in found:
                    self.assertEqual((topic, which), (cls, expected_check), message)
                    # The repeat command prints the lines that failed, and
                    # the question at the index shows the fault.
                    lines = dump(*shlex.split(repeat)[1:]).splitlines()
                    q = json.loads(lines[int(index)])
                    self.assertEqual((q["topic"], str(q["seed"]), str(q["index"])), (topic, seed, index))
                    self.assertEqual(dump(*shlex.split(repeat)[1:]).splitlines(), lines)
                    if which == "duplicate":
                        earlier = [json.loads(l)["question"]["text"] for l in lines[:int(index)]]
                        self.assertIn(q["question"]["text"], earlier)
                    if which == "choices":
                        self.assertIn(q["answer"]["text"], message)

    def test_faulty_lines_and_counts_from_a_file(self):
        good = dump("--class", "CheckerTestSums", "--count", "3", "--seed", "5").splitlines()
        q = json.loads(good[1])
        q["answer"] = q["choices"][q["answerIndex"] - 1 if q["answerIndex"] else 1]
        broken = [good[0], json.dumps(q), "not json", good[2]]
        found = check_answers.check_run(broken, expected_count=5)
        checks = sorted((str(f.index), f.check) for f in found)
        self.assertEqual(checks, [("-", "count"), ("1", "key"), ("2", "lines")])

    def test_presets_and_requests_drive_the_options_dialog(self):
        more = ["--preset", "hard", "--request", '{"name":"size","value":40}',
                "--request", '{"name":"freeResponse"}']
        args = ["--class", "OptionsTestGenerator", "--count", "4", "--seed", "3"] + more
        lines = dump(*args)
        self.assertEqual(dump(*args), lines)
        for line in lines.splitlines():
            q = json.loads(line)
            # Identifier: 79, serial, question type, size, style, scramble.
            self.assertEqual((q["type"], q["id"][2:6]), (9, [0, 12, 2, 0]))
        status, output = check("OptionsTestGenerator", count=4, more=more)
        self.assertEqual(status, 0, output)

        status, output = check("OptionsTestGenerator", count=4, more=["--request", '{"name":"nope"}'])
        self.assertEqual(status, 2, output)
        self.assertIn("""no Dv node named 'nope'""", output)
        self.assertIn("""repeat with: %s --class OptionsTestGenerator --count 4 --request '{"name":"nope"}' --seed 1"""
                      % QUESTIONDUMP, output)

    def test_same_seed_same_bytes_other_seed_other_questions(self):
        args = ["--class", "CheckerTestSums", "--count", "12"]
        first = dump(*args, "--seed", "7")
        self.assertEqual(dump(*args, "--seed", "7"), first)
        self.assertNotEqual(dump(*args, "--seed", "8"), first)



def dist_question(problem, answer, choices, range_index=3, fmt=0, complexity=1, dist_var=0,
                  left_only=1, neg=0):
    fields = [1, 1, range_index, fmt, complexity, dist_var, left_only, neg]
    settings = b"".join(v.to_bytes(4, "little", signed=True) for v in fields).hex()
    return {"question": {"text": problem}, "answer": {"text": answer},
            "choices": [{"text": c} for c in choices], "settings": settings}


class DistributiveCheck(unittest.TestCase):
    """The simplifying-expressions check on written questions: each planted
    fault is named, a sound question passes."""

    OTHERS = ["[ 2x + 1 ]", "[ -5x ]", "[ x - 7 ]", "[ 4 - 3x ]"]

    def test_sound_questions_pass(self):
        cases = [
            dist_question("[ -3 (x + 1) ]", "[ -3x - 3 ]", ["[ -3x - 3 ]"] + self.OTHERS, neg=1),
            dist_question("[ -(x - 3) ]", "[ 3 - x ]", ["[ 3 - x ]"] + self.OTHERS, neg=1),
            dist_question("[ (9.4 (2.3x + 1.42)) - 2.539 (-5.1 + 9.8x) ]", "[ -3.2622x + 26.2969 ]",
                          ["[ -3.2622x + 26.2969 ]"] + self.OTHERS, fmt=2, complexity=3, neg=0),
            dist_question("[ ((x - 1) * 4x) - 7 (3 - 8x) ]", "[ 4xx + 52x - 21 ]",
                          ["[ 4xx + 52x - 21 ]"] + self.OTHERS, complexity=3, dist_var=1, left_only=0),
            dist_question("[ 6 + 5n - 8n ]", "[ 6 - 3n ]", ["[ 6 - 3n ]"] + self.OTHERS, complexity=0),
        ]
        for q in cases:
            self.assertIsNone(check_answers.check_distributive(q), q["question"]["text"])

    def test_planted_faults_are_named(self):
        cases = [
            (dist_question("[ 3 (x + 1) ]", "[ 3x + 3 ]", ["[ 3x + 3 ]"] + self.OTHERS, neg=1),
             "not a negative number"),
            (dist_question("[ ((x + 1) * -3) ]", "[ -3x - 3 ]", ["[ -3x - 3 ]"] + self.OTHERS),
             "right of"),
            (dist_question("[ -4 (x + 1) ]", "[ -4x - 4 ]", ["[ -4x - 4 ]"] + self.OTHERS, range_index=0),
             "outside -3 to 3"),
            (dist_question("[ -2x (x + 1) ]", "[ -2xx - 2x ]", ["[ -2xx - 2x ]"] + self.OTHERS),
             "holds the variable"),
            (dist_question("[ 2 (x + 3) ]", "[ 2x + 6 ]", ["[ 2x + 6 ]", "[ 6 + 2x ]"] + self.OTHERS[:3]),
             "choices equal the answer"),
            (dist_question("[ 2 (x + 3) ]", "[ 2x + 6 ]", ["[ 2x + 6 ]", "[ x + 1 ]", "[ 1 + x ]"]
                           + self.OTHERS[2:]), "same polynomial"),
            (dist_question("[ 2 (x + 3) ]", "[ 2x + 3 ]", ["[ 2x + 3 ]"] + self.OTHERS),
             "not the problem"),
            (dist_question("[ 2x + 3x ]", "[ 5x ]", ["[ 5x ]"] + self.OTHERS), "nothing to distribute"),
            (dist_question("[ 2 (x + 3) ]", "[ 2x + 6 ]", ["[ 2x + 6 ]"] + self.OTHERS, complexity=0),
             "like terms only"),
        ]
        for q, expected in cases:
            message = check_answers.check_distributive(q)
            self.assertIsNotNone(message, q["question"]["text"])
            self.assertIn(expected, message)

if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    QUESTIONDUMP = sys.argv.pop(1)
    unittest.main()
