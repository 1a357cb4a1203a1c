// The pictures painted in code wait to be painted until their pixels are read, are painted once
// for everyone who shares them, and come out the same whichever thread reads them first.
#include <gtest/gtest.h>

#include <thread>

#include "scenes/widgets/Pictures.h"

namespace {

using scenes::widgets::PictureRef;

TEST(PaintedPictures, APictureIsPaintedWhenFirstReadOnceForAllWhoShareIt) {
    const PictureRef coin = scenes::widgets::CoinPicture();
    EXPECT_EQ(coin, scenes::widgets::CoinPicture());  // shared by name
    if (coin->pixels.empty()) {  // not read yet by an earlier test in this process
        const PictureRef again = scenes::widgets::CoinPicture();
        EXPECT_TRUE(again->pixels.empty());
    }
    const std::vector<unsigned char>& pixels = coin->Pixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(coin->width * coin->height * 4));
    EXPECT_EQ(&coin->Pixels(), &pixels);  // painted once
    const std::size_t middle = (static_cast<std::size_t>(coin->height / 2 * coin->width) +
                                static_cast<std::size_t>(coin->width / 2)) *
                               4;
    EXPECT_EQ(pixels[middle + 3], 255);  // the coin's face is solid
    EXPECT_EQ(pixels[3], 0);             // its corner is clear
}

TEST(PaintedPictures, TwoThreadsReadingAtOnceSeeOnePainting) {
    const PictureRef arrow = scenes::widgets::ArrowPicture(scenes::widgets::Pointing::Left);
    const std::vector<unsigned char>* seen[2] = {};
    std::thread other([&] { seen[0] = &arrow->Pixels(); });
    seen[1] = &arrow->Pixels();
    other.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->size(), static_cast<std::size_t>(arrow->width * arrow->height * 4));
}

}  // namespace
