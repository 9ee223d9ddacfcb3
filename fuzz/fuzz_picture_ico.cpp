// Feeds arbitrary bytes to the icon decoder: directory checks and Qt's reader.
#include "fuzz_picture_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PictureFuzzing::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return PictureFuzzing::decode(data, size, PictureFormat::Icon);
}
