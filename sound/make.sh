#!/bin/sh
# Rebuilds every committed sound in sound/mp3/ from the scores and scripts here.
# Needs python3, fluidsynth with the FluidR3 GM SoundFont, sox and lame; the
# game's build does not run this, it only copies the MP3 files.
#
#   sound/make.sh            rebuild everything, then check it
#   sound/make.sh fx_pour    rebuild only the named sounds
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/mp3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
jobs=3

music=$(cd "$here/score" && python3 -c 'import pieces; print(" ".join(p.name for p in pieces.PIECES))')
effects=$(cd "$here/fx" && python3 -c 'import effects; print(" ".join(effects.EFFECTS))')
if [ $# -gt 0 ]; then
  want=" $* "
  pick() { for n in $1; do case "$want" in *" $n "*) printf '%s\n' "$n";; esac; done; }
else
  pick() { printf '%s\n' $1; }
fi

# Music: stereo at 112 kbit/s.
pick "$music" | (cd "$here/score" && xargs -r -P $jobs -I{} python3 render_music.py "$out" {})

# Effects: mono at 96 kbit/s. lame keeps its tag, which gives the decoder the
# exact length, so the running sounds loop without a gap.
pick "$effects" | (cd "$here/fx" && xargs -r -P $jobs -I{} python3 effects.py "$work" {})
for wav in "$work"/*.wav; do
  [ -e "$wav" ] || continue
  name=$(basename "$wav" .wav)
  lame --quiet -m m -b 96 -q 2 "$wav" "$out/$name.mp3"
done

python3 "$here/check.py" "$out"
du -ch "$out"/*.mp3 | tail -1
