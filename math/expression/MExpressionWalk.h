// Walks over expression trees without recursion, so that trees of any depth
// built in code can be copied, printed and evaluated on a thread's stack.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "math/expression/MExpression.h"
#include "math/expression/MWalkStack.h"

// Post-order fold: combine(node, values, n) makes the value of a node from
// the values of its n children (in child order). Children are visited only
// when descend(node) is true; otherwise combine gets n == 0. A null child
// slot gives a default-constructed value.
template <class T, class Descend, class Combine>
T foldExpression(MExpression const& root, Descend descend, Combine combine)
{
    struct Frame
    {
        MExpression const* node;
        int next;
        int count;
        std::size_t base;
    };
    MWalkStack<Frame> stack;
    // Plain values stay off the heap too.
    std::conditional_t<std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                       MWalkStack<T>, std::vector<T>>
        values;
    stack.push_back({&root, 0, descend(root) ? root.m_Children.count() : 0, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < f.count) {
            MExpression const* c = f.node->m_Children[f.next++];
            if (!c) {
                values.emplace_back();
                continue;
            }
            std::size_t const base = values.size();
            int const n = descend(*c) ? c->m_Children.count() : 0;
            stack.push_back({c, 0, n, base});
            continue;
        }
        T v = combine(*f.node, values.data() + f.base, static_cast<int>(values.size() - f.base));
        values.resize(static_cast<decltype(values.size())>(f.base));
        stack.pop_back();
        values.push_back(std::move(v));
    }
    return std::move(values.back());
}

// Pre-order visit of every node (children in order); visit(node) returning
// false skips that node's children.
template <class Visit>
void visitExpression(MExpression const& root, Visit visit)
{
    MWalkStack<MExpression const*> stack{&root};
    while (!stack.empty()) {
        MExpression const* e = stack.back();
        stack.pop_back();
        if (!visit(*e))
            continue;
        for (int i = e->m_Children.count() - 1; i >= 0; --i) {
            if (e->m_Children[i])
                stack.push_back(e->m_Children[i]);
        }
    }
}
