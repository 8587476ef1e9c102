// The suite message frame as a receiver reads it from a socket: any bytes are refused or give
// a message whose frame is exactly those bytes.
#include "fuzzsupport.h"
#include "suite/suiteipc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    if (const auto message = SuiteIpc::parseMessageFrame(bytes)) {
        Fuzz::check(SuiteIpc::messageFrame(message->number, message->first, message->second) ==
                        bytes,
                    "the frame of the message read");
    }
    if (SuiteIpc::isRaiseFrame(bytes))
        Fuzz::check(bytes == SuiteIpc::raiseFrame(), "the one raise frame");
    return 0;
}
