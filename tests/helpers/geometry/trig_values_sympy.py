#!/usr/bin/env python3
# Checks exact trigonometric values against SymPy. Each input line is
#   <code> <degrees> <value>
# with the codes 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot, and the value as
# the expression code prints it, or the word undefined. Prints one line per
# disagreement and a last line "checked N". Exit status 3 without SymPy.
import sys

try:
    import sympy
    from sympy.parsing.sympy_parser import (parse_expr, standard_transformations,
                                            implicit_multiplication_application)
except ImportError:
    sys.exit(3)

FUNCTIONS = [sympy.sin, sympy.cos, sympy.tan, sympy.csc, sympy.sec, sympy.cot]
NAMES = {"root": lambda index, radicand: sympy.root(radicand, index), "PI": sympy.pi}
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)


def equal(a, b):
    difference = a - b
    if sympy.simplify(sympy.radsimp(difference)) == 0:
        return True
    # Nested radicals SymPy cannot always denest: sixty digits decide.
    return abs(sympy.N(difference, 80)) < sympy.Float("1e-60")


checked = 0
for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    code, degrees, text = line.split(" ", 2)
    expected = FUNCTIONS[int(code)](sympy.Rational(degrees) * sympy.pi / 180)
    checked += 1
    if text == "undefined":
        if expected.has(sympy.zoo):
            continue
    elif not expected.has(sympy.zoo):
        if equal(parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS), expected):
            continue
    print("wrong:", line, "expected", expected)
print("checked", checked)
