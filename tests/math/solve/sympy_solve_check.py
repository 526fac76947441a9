#!/usr/bin/env python3
"""Checks equation answers against SymPy.

Each input line: left side, right side and our answer, separated by tabs.
The sides are SymPy text in x; decimals are read as the exact fractions they
are written as. Our answer is ALL (every real number), NONE (no solution),
NOT (not solved), or SET:v1;v2;... with decimal values.
Each output line is "ok" or "bad <truth>".
"""
import sys

from sympy import S, Eq, Symbol, sympify, solveset, FiniteSet, N

x = Symbol('x', real=True)


def check(left, right, answer):
    names = {'x': x}
    eq = Eq(sympify(left, locals=names, rational=True), sympify(right, locals=names, rational=True))
    truth = solveset(eq, x, domain=S.Reals)
    if answer == 'ALL':
        return truth == S.Reals, truth
    if answer == 'NONE':
        return truth == S.EmptySet, truth
    if answer == 'NOT':
        # Giving up is right only where no listed set can say the answer.
        return not isinstance(truth, FiniteSet) and truth not in (S.Reals, S.EmptySet), truth
    if answer.startswith('SET:'):
        if not isinstance(truth, FiniteSet):
            return False, truth
        ours = sorted(float(v) for v in answer[4:].split(';') if v)
        exact = sorted(float(N(v, 30)) for v in truth)
        if len(ours) != len(exact):
            return False, truth
        return all(abs(a - b) <= 1e-9 * max(1.0, abs(b)) for a, b in zip(ours, exact)), truth
    return False, truth


for line in sys.stdin:
    line = line.rstrip('\n')
    if not line:
        continue
    left, right, answer = line.split('\t')
    try:
        good, truth = check(left, right, answer)
    except Exception as e:  # a line SymPy cannot read is a failure of the test
        good, truth = False, 'error: %s' % e
    print('ok' if good else 'bad %s' % truth)
    sys.stdout.flush()
