#!/usr/bin/env python3
"""Checks built equations and absolute-value left sides with SymPy.

Each input line is one JSON object:
  {"kind": "equation", "var": "x", "left": ..., "right": ...,
   "meaning": -3 or -1, "values": [...]}
     the solution set over the reals must equal the engine's: all reals for
     meaning -1, else exactly the listed values (none: no solution);
  {"kind": "abs", "var": "x", "placeholder": "o", "result": ..., "inner": ...,
   "outer": ..., "root": ..., "rising": 0 or 1}
     result = outer with the placeholder replaced by |inner|; inner(root) = 0;
     rising says whether result(root + 2) > result(root).
Texts are the engine's plain text. Prints one line per failed claim and a
last line "checked N"; exit status 1 on a failure, 3 without SymPy.
"""
import json
import re
import sys

try:
    import sympy as sp
    from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                            parse_expr, standard_transformations)
except ImportError:
    sys.exit(3)

TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
MIXED = re.compile(r'(-?)(\d+) (\d+)/(\d+)')
DECIMAL = re.compile(r'\d+\.\d+')
# Every letter is a plain real symbol (O, E, I and N mean other things to SymPy).
SYMBOLS = {c: sp.Symbol(c, real=True) for c in 'abcdefghijklmnopqrstuvwxyzOJ'}


def parse(text):
    text = MIXED.sub(lambda m: '(%s(%s + %s/%s))' % m.groups(), text)
    text = DECIMAL.sub(lambda m: 'Rational("%s")' % m.group(0), text)
    # 4J and 7j are products, not Python's imaginary literals.
    text = re.sub(r'(\d)\s*([A-Za-z])', r'\1*\2', text)
    # The one pair of bars: |...| is Abs(...).
    parts = text.split('|')
    if len(parts) == 3:
        text = '%sAbs(%s)%s' % tuple(parts)
    names = dict(SYMBOLS, Rational=sp.Rational, Abs=sp.Abs)
    return parse_expr(text, local_dict=names, transformations=TRANSFORMS)


def near(a, b):
    a, b = complex(sp.N(a, 30)), complex(sp.N(b, 30))
    return abs(a - b) <= 1e-9 * (1 + abs(a) + abs(b))


def check_equation(rec):
    x = SYMBOLS[rec['var']]
    left, right = parse(rec['left']), parse(rec['right'])
    expected = sp.solveset(sp.Eq(left, right), x, domain=sp.S.Reals)
    if rec['meaning'] == -1:
        return expected == sp.S.Reals, 'all reals, SymPy says %s' % expected
    values = [parse(v) for v in rec['values']]
    if not values:
        return expected == sp.S.EmptySet, 'no solution, SymPy says %s' % expected
    if not isinstance(expected, sp.FiniteSet):
        return False, 'SymPy says %s' % expected
    if len(values) != len(expected):
        return False, 'engine %s, SymPy %s' % (values, expected)
    unmatched = list(expected)
    for v in values:
        match = next((e for e in unmatched if near(e, v)), None)
        if match is None:
            return False, 'engine %s, SymPy %s' % (values, expected)
        unmatched.remove(match)
    return True, ''


def check_abs(rec):
    x = SYMBOLS[rec['var']]
    p = SYMBOLS[rec['placeholder']]
    result, inner, outer = parse(rec['result']), parse(rec['inner']), parse(rec['outer'])
    root = parse(rec['root'])
    if result.has(p) and p != x:
        return False, 'placeholder left in the result'
    if sp.simplify(result - outer.subs(p, sp.Abs(inner))) != 0:
        # Printed decimals may be rounded: compare at points.
        for t in (-5, -1, 0, 2, 7):
            if not near(result.subs(x, t), outer.subs(p, sp.Abs(inner.subs(x, t)))):
                return False, 'result is not outer(|inner|)'
    if not near(inner.subs(x, root), 0):
        return False, 'inner(root) = %s' % inner.subs(x, root)
    rises = sp.N(result.subs(x, root + 2) - result.subs(x, root), 30) > 0
    return bool(rises) == bool(rec['rising']), 'rising %s' % rec['rising']


def main():
    checked = failed = 0
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        rec = json.loads(line)
        checked += 1
        try:
            ok, why = (check_equation if rec['kind'] == 'equation' else check_abs)(rec)
        except Exception as e:  # a text SymPy cannot read is a failure too
            ok, why = False, 'error %r' % e
        if not ok:
            failed += 1
            print('FAIL %s: %s' % (why, line))
    print('checked %d' % checked)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
