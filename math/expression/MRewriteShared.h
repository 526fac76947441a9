// What the rewrites share (defined in MRewrite.cpp).
#pragma once

class MExpression;

// Fractions as quotients, simplified with an unlimited depth budget, numeric
// quotients folded, repeated factors as powers, and the node's angle unit set
// again on the whole tree.
void tidyForRewrite(MExpression& e);
// The node becomes the replacement tree with the given status; its own
// output options stay.
void becomeKeepingOptions(MExpression& node, MExpression&& replacement, int status);
