#pragma once
#include "platform/Cursor.h"

namespace talvern {

// The application's pointer: the hourglass is an override cursor pushed once while busy.
class QtCursor final : public Cursor {
public:
    QtCursor() = default;
    ~QtCursor() override;
    QtCursor(const QtCursor&) = delete;
    QtCursor& operator=(const QtCursor&) = delete;

    void setBusy(bool busy) override;
    bool isBusy() const override { return busy_; }

private:
    bool busy_ = false;
};

} // namespace talvern
