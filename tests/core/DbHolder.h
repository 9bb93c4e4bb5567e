#pragma once
#include <QProcess>
#include <QTest>

// Another program that holds a database file for reading or writing until it is told to let go
// (tests/core/db_holder.cpp). Building a test with it defines DB_HOLDER as the program's path.
class DbHolder {
public:
    DbHolder(const QString& path, const char* mode)
    {
        process_.start(QStringLiteral(DB_HOLDER), {path, QString::fromLatin1(mode)});
        holding_ = process_.waitForStarted() && waitFor("holding");
    }
    ~DbHolder()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    DbHolder(const DbHolder&) = delete;
    DbHolder& operator=(const DbHolder&) = delete;

    bool holding() const { return holding_; }
    // Lets go of the file; true once the program says it has.
    bool release()
    {
        if (released_)
            return true;
        process_.write("\n");
        released_ = waitFor("released");
        return released_;
    }
    bool released() const { return released_; }

private:
    bool waitFor(const QByteArray& word)
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(10000))
                return false;
        }
        return process_.readLine().trimmed() == word;
    }

    QProcess process_;
    bool holding_ = false;
    bool released_ = false;
};
