// How answers are printed with an assignment.
#pragma once

#include <cstdint>

struct MAnswerFormat
{
    enum Type : std::int32_t {
        AnswerSheet = 0,
        OddAnswerSheet = 1, // answers of the odd-numbered questions only
        AnswersInContext = 2,
        NoAnswers = 3
    };
};
