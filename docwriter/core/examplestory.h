#pragma once

#include <QString>

namespace tovel {

struct WorkedExample;

// A worked example told as a farm problem: who asks what, what the answer
// means on the ground, and what to try next. Plain text; the words are in
// resources/documents/ejemplos.md, and every figure in it comes from the
// example's inputs and the program's calculation of it (and of one variation
// of it), never typed in.
struct ExampleStory
{
    QString problem;
    QString meaning;
    QString next;
};

ExampleStory exampleStory(const WorkedExample &worked);

} // namespace tovel
