#pragma once

#include <QString>

#include <vector>

namespace tovel {

// A paddock of a rotational example.
struct ExamplePaddock
{
    double area;
    double availability;
    double growth;
};

// The worked example of one calculation mode: the mode key it belongs to, and
// one value per input row in sheet order. The rotational examples also carry
// their paddocks.
struct Example
{
    int number;
    QString key;
    std::vector<double> values;
    std::vector<ExamplePaddock> paddocks;
};

// Examples 1 to 8; any other number throws RunTimeError.
const Example &example(int number);

} // namespace tovel
