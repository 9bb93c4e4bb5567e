/*
 * Checks that a busy pointer shows as the application's override cursor: a BusyGuard marks
 * QtCursor busy while it lives and idle again when it leaves scope, an exception included. Nested
 * guards keep a single wait cursor, a QtCursor still busy when destroyed takes its override away,
 * and an override pushed by other code is in place again once the guard ends.
 */
#include "platform/qt/QtCursor.h"
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <stdexcept>

using namespace talvern;

namespace {
// The pointer the application shows: the override's shape, or none.
std::optional<Qt::CursorShape> overrideShape()
{
    // overrideCursor gives null when no override is pushed, read here as nullopt.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}
} // namespace

class TestQtCursor : public QObject {
    Q_OBJECT
private slots:
    void guardShowsHourglassAndRestores();
    void nestedGuardsPushOneHourglass();
    void exceptionStillRestores();
    void cursorLeftBusyRestoresWhenDestroyed();
    void anotherOverrideSurvives();
};

void TestQtCursor::guardShowsHourglassAndRestores()
{
    QtCursor cursor;
    {
        BusyGuard busy(cursor);
        QVERIFY(cursor.isBusy());
        QCOMPARE(overrideShape(), std::optional(Qt::WaitCursor));
    }
    QVERIFY(!cursor.isBusy());
    QCOMPARE(overrideShape(), std::nullopt);
}

void TestQtCursor::nestedGuardsPushOneHourglass()
{
    QtCursor cursor;
    {
        BusyGuard outer(cursor);
        {
            BusyGuard inner(cursor);
            QCOMPARE(overrideShape(), std::optional(Qt::WaitCursor));
        }
        // The inner guard found the pointer busy and leaves it so.
        QVERIFY(cursor.isBusy());
        QCOMPARE(overrideShape(), std::optional(Qt::WaitCursor));
    }
    QCOMPARE(overrideShape(), std::nullopt);
}

void TestQtCursor::exceptionStillRestores()
{
    QtCursor cursor;
    try {
        BusyGuard busy(cursor);
        throw std::runtime_error("report abandoned");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!cursor.isBusy());
    QCOMPARE(overrideShape(), std::nullopt);
}

void TestQtCursor::cursorLeftBusyRestoresWhenDestroyed()
{
    {
        QtCursor cursor;
        cursor.setBusy(true);
        // Setting busy twice must still leave no override behind once the cursor is destroyed.
        cursor.setBusy(true);
    }
    QCOMPARE(overrideShape(), std::nullopt);
}

void TestQtCursor::anotherOverrideSurvives()
{
    // Pushed before the guard, so the guard's own restore must leave this one in place; the test
    // pops it itself at the end.
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    {
        QtCursor cursor;
        BusyGuard busy(cursor);
        QCOMPARE(overrideShape(), std::optional(Qt::WaitCursor));
    }
    QCOMPARE(overrideShape(), std::optional(Qt::PointingHandCursor));
    QGuiApplication::restoreOverrideCursor();
}

QTEST_MAIN(TestQtCursor)
#include "tst_qtcursor.moc"
