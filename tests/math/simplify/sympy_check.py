#!/usr/bin/env python3
"""Checks simplified results against SymPy.

Reads lines "input<TAB>result" in the program's math text syntax and writes
one line per case: "ok", or what is wrong with the result:
  "wrong ..."      the result has another value than the input;
  "unreduced ..."  a quotient in the result has a common factor left between
                   numerator and denominator, or a decimal over a number;
  "unreadable ..." SymPy cannot read one of the two texts.
"""
import re
import sys
from fractions import Fraction

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, split_symbols, standard_transformations)

TRANSFORMS = standard_transformations + (split_symbols, implicit_multiplication_application,
                                         convert_xor)
LETTERS = {c: sp.Symbol(c, positive=True) for c in "abcdmnpqrstuvwxyz"}
NAMES = dict(LETTERS)
NAMES.update({
    "root": lambda n, a: sp.Pow(a, sp.Integer(1) / n, evaluate=False),
    "sqrt": sp.sqrt,
    "abs": sp.Abs,
    # The program writes the base first.
    "log": lambda b, a: sp.log(a, b),
    "ln": sp.log,
    "e": sp.E,
    "pi": sp.pi,
})
# Points where every letter is positive, away from the usual zeros.
POINTS = [
    {LETTERS[c]: sp.Rational(7 + 3 * i + k, 3 + i) for k, c in enumerate(sorted(LETTERS))}
    for i in range(4)
]


FUNCTIONS = {"root", "sqrt", "abs", "log", "ln"}
TERM = re.compile(r"[0-9.]*(?:[A-Za-z](?:\^[0-9]+)?)+")


def grouped(text):
    """A term such as 2x or 3xy is one operand in the program's syntax
    (7 / 2x is 7 over 2x): each goes in parentheses of its own."""
    def wrap(m):
        word = m.group(0)
        rest = text[m.end():]
        if rest.startswith("("):
            for name in FUNCTIONS:
                if word.endswith(name):
                    head = word[:-len(name)]
                    return "(" + head + ")*" + name if head else name
        return "(" + word + ")"
    return TERM.sub(wrap, text.replace("[", "(").replace("]", ")"))


def read(text, evaluate=True):
    return parse_expr(grouped(text), local_dict=NAMES, transformations=TRANSFORMS,
                      evaluate=evaluate)


def same_value(a, b):
    for point in POINTS:
        va = sp.N(a.subs(point), 30)
        vb = sp.N(b.subs(point), 30)
        if not (va.is_finite and vb.is_finite):
            continue
        scale = max(1, abs(va), abs(vb))
        if abs(va - vb) > sp.Float("1e-9") * scale:
            return False, "%s != %s at %s" % (va, vb, point)
    return True, ""


def content(e):
    """The number that divides every term of e, as a fraction."""
    c, _ = sp.expand(e).as_content_primitive()
    return c


def quotients(e):
    """Each quotient of e as (numerator, denominator), evaluated."""
    for node in sp.preorder_traversal(e):
        if not isinstance(node, sp.Mul):
            continue
        den = [f.base ** -f.exp for f in node.args
               if isinstance(f, sp.Pow) and f.exp.is_number and f.exp.is_negative]
        if not den:
            continue
        num = [f for f in node.args
               if not (isinstance(f, sp.Pow) and f.exp.is_number and f.exp.is_negative)]
        yield sp.Mul(*num), sp.Mul(*den)


def unreduced(result_text):
    raw = read(result_text, evaluate=False)
    for num, den in quotients(raw):
        num = sp.sympify(num)
        den = sp.sympify(den)
        if den.is_number and (num.atoms(sp.Float) or den.atoms(sp.Float)):
            return "decimal in a quotient of a number: %s / %s" % (num, den)
        cn, cd = content(num), content(den)
        if isinstance(cn, sp.Float) or isinstance(cd, sp.Float):
            continue
        fn, fd = Fraction(int(cn.p), int(cn.q)), Fraction(int(cd.p), int(cd.q))
        if fn.denominator != 1 or fd.denominator != 1:
            return "fraction inside a quotient: %s / %s" % (num, den)
        if sp.igcd(fn.numerator, fd.numerator) != 1:
            return "common factor %d: %s / %s" % (sp.igcd(fn.numerator, fd.numerator), num, den)
        letters = sorted((num.free_symbols | den.free_symbols), key=str)
        if letters and num.is_polynomial(*letters) and den.is_polynomial(*letters):
            g = sp.gcd(sp.expand(num), sp.expand(den))
            if not g.is_number:
                return "common factor %s: %s / %s" % (g, num, den)
    return ""


def check(line):
    given, result = line.split("\t")
    try:
        a = read(given)
        b = read(result)
    except Exception as exc:  # a text SymPy cannot read is a finding too
        return "unreadable %r -> %r: %s" % (given, result, exc)
    ok, why = same_value(a, b)
    if not ok:
        return "wrong %r -> %r: %s" % (given, result, why)
    why = unreduced(result)
    if why:
        return "unreduced %r -> %r: %s" % (given, result, why)
    return "ok"


def main():
    for line in sys.stdin.read().splitlines():
        if line.strip():
            print(check(line))
    sys.stdout.flush()


if __name__ == "__main__":
    main()
