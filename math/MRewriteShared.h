// The preparation the rewrites share (defined in MRewrite.cpp): fractions as
// quotients, simplified with an unlimited depth budget, numeric quotients
// folded, repeated factors as powers, and the node's angle unit set again on
// the whole tree.
#pragma once

class MExpression;

void tidyForRewrite(MExpression& e);
