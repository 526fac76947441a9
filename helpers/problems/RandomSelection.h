// Random selection and shuffling over the random sources.
#pragma once

// Shuffles the n values in place from engine A; nothing for n < 2.
void scramble(int* values, int n);
