// Shared by the document tests: the preferences at their defaults for the
// length of a test (g's document reads them), and a question set that
// counts how often it drops its cached sizes.
#pragma once

#include "app/MGlobalObject.h"
#include "generator/MGenerator.h"

class DefaultPreferences
{
public:
    DefaultPreferences() : m_saved(g.m_prefs) { g.m_prefs.init(); }
    ~DefaultPreferences() { g.m_prefs = m_saved; }
    DefaultPreferences(DefaultPreferences const&) = delete;
    DefaultPreferences& operator=(DefaultPreferences const&) = delete;

private:
    MPreferences m_saved;
};

class CountingSet : public MGenerator
{
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    void resetSizeData() override
    {
        ++sizeResets;
        MGenerator::resetSizeData();
    }

    int sizeResets = 0;
};
