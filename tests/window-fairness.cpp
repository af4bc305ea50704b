// SPDX-License-Identifier: GPL-3.0-or-later
// Fairness of the draw, measured on the real Generate command with a fixed seed: every order
// of four numbers, and every number in every lottery source slot, comes up about equally
// often. A chi-square statistic at significance 0.001 decides "about equally"; the same
// measure run over a generator that reduces a few random bits by modulo must reject it, which
// shows the measure can see a biased draw.

#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>

#include "TestSupport.h"
#include "draw/DrawRules.h"

using namespace testsupport;

namespace {

// Upper 0.1 % points of the chi-square distribution.
constexpr double kChiSquare23 = 49.73;  // 23 degrees of freedom: 24 orders of four numbers
constexpr double kChiSquare48 = 84.04;  // 48 degrees of freedom: 49 numbers in one slot

constexpr int kOrderDraws = 4800;    // 200 expected per order
constexpr int kLotteryDraws = 1470;  // 30 expected per number and slot

// The classic fault: a generator of too few bits (here three) reduced by modulo, so some
// positions of the pool come up more often than others.
class FewBitsModulo : public toolkit::RandomSource {
public:
    int Below(int n) override { return static_cast<int>(engine_() & 7u) % n; }

private:
    std::mt19937 engine_{7};
};

double ChiSquare(const QList<int>& counts, double expected) {
    double sum = 0;
    for (int count : counts) sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// The rank of the order held in slots 1 … 4 among the 24 orders.
int OrderIndex(const TfrmLottery& form) {
    std::array<int, 4> order{};
    for (int k = 1; k <= 4; ++k) order[k - 1] = form.Slot(k)->Caption().toInt();
    std::array<int, 4> sorted = {1, 2, 3, 4};
    for (int index = 0;; ++index) {
        if (sorted == order) return index;
        if (!std::next_permutation(sorted.begin(), sorted.end())) return -1;
    }
}

}  // namespace

class TestFairness : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;
    std::unique_ptr<Window> window_;

    TfrmLottery& form() { return *window_->form; }

    // The window at Turbo speed with the size chosen; draws from `source` (seeded) or
    // from the window's own generator with a fixed seed.
    void OpenWindow(toolkit::TRadioButton* TfrmLottery::*size,
                    std::unique_ptr<toolkit::RandomSource> source = nullptr) {
        // Not shown: the draws are the same, without painting every spin step.
        window_ = std::make_unique<Window>(false);
        if (source) form().SetRandomSource(std::move(source));
        form().Random().Seed(4049);
        Turbo(form());
        (form().*size)->SetChecked(true);
    }

    // Repeated draws straight after one another, as clicks on slot 3 would start them.
    void Draw() {
        form().Button1Click(form().Slot(3));
        form().Memo1->Clear();
    }

    QList<int> OrderCounts() {
        QList<int> counts(24, 0);
        for (int d = 0; d < kOrderDraws; ++d) {
            Draw();
            const int index = OrderIndex(form());
            if (index < 0) return {};
            ++counts[index];
        }
        return counts;
    }

    // Per lottery source slot, how often each number 1 … 49 landed there.
    QList<QList<int>> SlotCounts() {
        QList<QList<int>> counts(6, QList<int>(50, 0));
        for (int d = 0; d < kLotteryDraws; ++d) {
            Draw();
            for (int s = 0; s < 6; ++s)
                ++counts[s][form().Slot(draw::kLotterySourceSlots[s])->Caption().toInt()];
        }
        return counts;
    }

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "");
    }
    void cleanup() {
        window_.reset();
        work_.reset();
    }

    void everyOrderOfFourIsEquallyLikely() {
        OpenWindow(&TfrmLottery::R4);
        const QList<int> counts = OrderCounts();
        QCOMPARE(counts.size(), 24);
        const double chi = ChiSquare(counts, kOrderDraws / 24.0);
        QVERIFY2(chi < kChiSquare23, qPrintable(QStringLiteral("chi-square %1").arg(chi)));
        QVERIFY(*std::min_element(counts.begin(), counts.end()) > 0);
    }

    void everyNumberIsEquallyLikelyInEveryLotterySlot() {
        OpenWindow(&TfrmLottery::lotpick);
        const QList<QList<int>> counts = SlotCounts();
        for (int s = 0; s < 6; ++s) {
            QCOMPARE(counts[s][0], 0);  // every source slot got a number in every draw
            const double chi = ChiSquare(counts[s].mid(1), kLotteryDraws / 49.0);
            QVERIFY2(chi < kChiSquare48, qPrintable(QStringLiteral("slot %1: chi-square %2")
                                                        .arg(draw::kLotterySourceSlots[s])
                                                        .arg(chi)));
        }
    }

    void theMeasureRejectsABiasedGenerator() {
        OpenWindow(&TfrmLottery::R4, std::make_unique<FewBitsModulo>());
        const QList<int> orders = OrderCounts();
        QCOMPARE(orders.size(), 24);
        const double orderChi = ChiSquare(orders, kOrderDraws / 24.0);
        QVERIFY2(orderChi > kChiSquare23,
                 qPrintable(QStringLiteral("chi-square %1").arg(orderChi)));

        OpenWindow(&TfrmLottery::lotpick, std::make_unique<FewBitsModulo>());
        const QList<QList<int>> slots = SlotCounts();
        for (int s = 0; s < 6; ++s) {
            const double chi = ChiSquare(slots[s].mid(1), kLotteryDraws / 49.0);
            QVERIFY2(chi > kChiSquare48, qPrintable(QStringLiteral("slot %1: chi-square %2")
                                                        .arg(draw::kLotterySourceSlots[s])
                                                        .arg(chi)));
        }
    }
};

PAIRWICK_TEST_MAIN(TestFairness)
#include "window-fairness.moc"
