#include "platform/GridModel.h"
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

// Adds a million rows of eight cells, as the largest on-screen report fills its grid.
int main()
{
    constexpr int rowCount = 1000000;
    // A thousand different rows, built up front, so the figure is the grid's and not the string building's.
    QStringList rows;
    for (int i = 0; i < 1000; ++i)
        rows.append(QStringLiteral("%1\t01/06/2026\tR\t0100%2\tCASH AT BANK - MAIN ACCOUNT\t%3.50\t\t%4")
                        .arg(i, 6, 10, QLatin1Char('0'))
                        .arg(i % 97, 3, 10, QLatin1Char('0'))
                        .arg(i * 1237)
                        .arg(i % 12));

    talvern::GridModel grid;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rowCount; ++i)
        grid.addItem(rows[i % rows.size()]);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    if (grid.rows() != rowCount || grid.cols() != 8) {
        std::fprintf(stderr, "bench_grid: grid has %d rows of %d columns\n", grid.rows(), grid.cols());
        return 1;
    }
    std::printf("bench: grid_add_1m_rows %.3f s\n", seconds);
    return 0;
}
