#pragma once

namespace talvern::admin {

// How much demo data to make. The same sizes and seed always give the same data, so a benchmark
// month of 200,000 or 1,000,000 cards is made the same way as the small demo.
struct DemoSize {
    int cardsPerMonth = 600;  // all operators' cards of the month together, faulty ones included
    int operators = 3;
    int accounts = 300;       // chart rows; the bank, stock and merged-code accounts always come
    int suppliers = 40;
};

} // namespace talvern::admin
