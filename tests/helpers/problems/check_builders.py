#!/usr/bin/env python3
"""Checks the builder batches that BuilderDump.WritesSeededBatches writes,
with SymPy: every claim recomputed from the plain-text results.

Usage: check_builders.py [path to builders.jsonl]
Prints one line per failed claim and a summary per builder; exit status 1
when any claim fails.
"""
import json
import re
import sys
from collections import Counter

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, standard_transformations)

X, Y, Z = sp.symbols('x y z')
LOCAL = {'root': lambda k, r: sp.root(r, k), 'x': X, 'y': Y, 'z': Z}
for letter in 'abcdefghjklmnpqrstuvw':
    LOCAL.setdefault(letter, sp.Symbol(letter))
TRANSFORMS = standard_transformations + (implicit_multiplication_application, convert_xor)
MIXED = re.compile(r'(-?)(\d+) (\d+)/(\d+)')


def parse(text):
    text = MIXED.sub(lambda m: '(%s(%s + %s/%s))' % m.groups(), text)
    # Letters written side by side (xx, xy, nnnn) are products.
    text = re.sub(r'(?<![a-z])([a-z]{2,})(?![a-z(])',
                  lambda m: '*'.join(m.group(1)), text)
    decimal = re.compile(r'\d+\.\d+')
    text = decimal.sub(lambda m: 'Rational("%s")' % m.group(0), text)
    return sp.nsimplify(parse_expr(text, local_dict=dict(LOCAL, Rational=sp.Rational),
                                   transformations=TRANSFORMS), rational=False)


def is_zero(e):
    return sp.simplify(sp.expand(e)) == 0


def code(value):
    """The value code: value * 1000 truncated, wrapped to 32 bits."""
    v = int(sp.floor(abs(value) * 1000)) * (1 if value >= 0 else -1)
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v >= 1 << 31 else v


def wrap(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v >= 1 << 31 else v


def check(rec):
    b = rec['builder']
    if b == 'binomial':
        c1, c2 = parse(rec['c1']), parse(rec['c2'])
        yield 'value', is_zero(parse(rec['result']) - (c1 * X + c2))
        yield 'codes', rec['codes'] == [code(c1), code(c2)]
        yield 'nonzero', c1 != 0 and c2 != 0
        if rec['type'] == 2:
            yield 'type 2 non-integer', not (c1.is_integer and c2.is_integer)
    elif b == 'trinomial':
        c1, c2, c3 = (parse(rec[k]) for k in ('c1', 'c2', 'c3'))
        yield 'value', is_zero(parse(rec['result']) - (c1 * X * X + c2 * X * Y + c3 * Y * Y))
        yield 'codes', rec['codes'] == [code(c1), code(c2), code(c3)]
        if rec['type'] == 2:
            yield 'type 2 non-integer', not (c1.is_integer and c2.is_integer and c3.is_integer)
    elif b == 'monomial':
        c1 = parse(rec['c1'])
        r = parse(rec['result'])
        yield 'coefficient', is_zero(r.subs({X: 1, Y: 1}) - c1)
        yield 'never 0 or 1', c1 not in (0, 1)
        yield 'codes', rec['codes'] == [code(c1)]
        yield 'degree', sp.Poly(r, X, Y).total_degree() <= rec['maxDegree']
        if rec['type'] == 2:
            yield 'type 2 non-integer', not c1.is_integer
    elif b == 'variedBinomial':
        # The codes are those of the x coefficient and the constant, in the
        # order the shape wrote them.
        coeffs = sp.Poly(sp.expand(parse(rec['result'])), X).all_coeffs()
        lead, const = coeffs if len(coeffs) == 2 else (coeffs[0], 0)
        yield 'codes', sorted([code(lead), code(const)]) == sorted(rec['codes'])
    elif b == 'oneStep':
        op, n = rec['codes'][0], sp.Rational(rec['codes'][1], 1000)
        r = parse(rec['result'])
        want = {0: [X + n], 1: [X - n, n - X], 2: [n * X], 3: [X / abs(n)]}[op]
        yield 'value', any(is_zero(r - w) for w in want)
        if op >= 2:
            yield 'not 1 or -1', abs(n) != 1
    elif b == 'distProblem':
        r = parse(rec['result'])
        yield 'polynomial of degree <= 2', sp.Poly(sp.expand(r), X).degree() <= 2
    elif b == 'binomialWithValue':
        r = parse(rec['result'])
        yield 'target at x0', is_zero(r.subs(X, rec['x0']) - rec['target'])
        h, c = rec['hc']
        yield 'h and c', is_zero(r - (h * X + c))
    elif b == 'exactBinomialWithValue':
        r = parse(rec['result'])
        yield 'target at x0', is_zero(r.subs(X, parse(rec['x0'])) - parse(rec['target']))
    elif b == 'expressionWithGivenValue':
        r = parse(rec['result'])
        yield 'value at solution', is_zero(r.subs(X, rec['solution']) - rec['value'])
    elif b == 'quadraticFormula':
        a, bb, c = rec['abc']
        for k in ('s1', 's2'):
            s = parse(rec[k])
            yield 'solves', sp.simplify(a * s * s + bb * s + c) == 0
    elif b == 'scrambled':
        left, right, original = parse(rec['left']), parse(rec['right']), parse(rec['original'])
        yield 'equivalent', is_zero(left - right - original)
        if rec['keepLeading']:
            yield 'leading kept', sp.Poly(sp.expand(left), X).degree() == 2
    elif b == 'unfactorable':
        a, bb, c = rec['abc']
        d = bb * bb - 4 * a * c
        yield 'negative discriminant', d < 0
        yield 'c not 0', c != 0
        yield 'no rational factors', len(sp.factor_list(a * X ** 2 + bb * X + c)[1]) == 1
        if rec['squareDiscriminant']:
            yield 'square', sp.sqrt(-d).is_integer
    elif b == 'rightTriangle':
        l1, l2, h = (parse(rec[k]) for k in ('leg1', 'leg2', 'hypotenuse'))
        yield 'right', sp.simplify(l1 ** 2 + l2 ** 2 - h ** 2) == 0
    elif b == 'wholeTriangle':
        a, bb, c = rec['sides']
        yield 'right', a * a + bb * bb == c * c
        yield 'limit', c <= max(rec['limit'], 5)
    elif b in ('squareRoot', 'higherRoot'):
        text = rec['result']
        m = re.search(r'root\((\d+), (.*)\)$', text)
        k = int(m.group(1))
        radicand = parse(m.group(2))
        number = radicand.subs({X: 1, Y: 1, Z: 1})
        powers = [q for q, e in sp.factorint(abs(number)).items() if e >= k]
        if rec['simplest']:
            yield 'simplest radicand', not powers
            degrees = sp.Poly(radicand, X, Y).degree_list() if radicand.free_symbols else (0, 0)
            yield 'exponents below index', all(e < k for e in degrees)
        else:
            yield 'simplifiable radicand', bool(powers)
        p1 = sp.degree(radicand, X) if radicand.has(X) else 0
        p2 = sp.degree(radicand, Y) if radicand.has(Y) else 0
        want = wrap(100000 * int(number) + 101 * 1000 * p1 + 10 * 1000 * p2)
        yield 'radical code', rec['codes'][0] == want
    elif b == 'polynomial':
        r = parse(rec['result'])
        symbols = list(r.free_symbols)
        if symbols:
            yield 'degree', sp.Poly(r, symbols[0]).degree() == rec['degree']
    else:
        yield 'known builder', False


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else '/tmp/dravo-test-output/builders/builders.jsonl'
    passed, failed = Counter(), Counter()
    with open(path) as f:
        for line in f:
            rec = json.loads(line)
            try:
                results = list(check(rec))
            except Exception as exc:  # a text SymPy cannot read is a failure too
                results = [('parse: %s' % exc, False)]
            for name, ok in results:
                (passed if ok else failed)[rec['builder']] += 1
                if not ok:
                    print('FAIL %s: %s: %s' % (rec['builder'], name, line.strip()))
    for b in sorted(set(passed) | set(failed)):
        print('%-26s %5d passed %5d failed' % (b, passed[b], failed[b]))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
