#pragma once
// Counters of the painter's work, for tests and the benchmark: how often a
// node's look was drawn afresh rather than taken from its cache.

namespace korvel {

struct paint_counters {
    int content_renders = 0;   // node contents drawn into their cache
    int subtree_renders = 0;   // filtered or cached subtrees drawn into their cache
    int masked_paints = 0;     // masked nodes composed
    int halos_reused = 0;      // glows and shadows laid from a kept blurred outline
    int tints = 0;             // cached images put through a colour transform
    int flat_fills = 0;        // tall flat boxes blended by hand
    int measures_skipped = 0;  // unchanged subtrees whose measure was kept
    int turned_kept = 0;       // looks resampled into an image kept while their transform holds
};

// The counters since the process started (or since reset_paint_counters()).
paint_counters paint_counters_now();
void reset_paint_counters();

}  // namespace korvel
