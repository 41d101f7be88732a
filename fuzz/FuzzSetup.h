#pragma once

#include "platform/Log.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace lantern::fuzz {

/// The fuzzer's bytes as the app receives a body: a QByteArray that owns a copy.
inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// Keeps the developer log quiet and gives Qt the application object some of its classes expect.
inline void setUpOnce()
{
    static const bool done = [] {
        static int argc = 1;
        static char name[] = "fuzzer";
        static char* argv[] = { name, nullptr };
        static auto app = std::make_unique<QCoreApplication>(argc, argv);
        Log::setEchoToStderr(false);
        return true;
    }();
    (void)done;
}

} // namespace lantern::fuzz
