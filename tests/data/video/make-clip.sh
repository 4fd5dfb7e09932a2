#!/usr/bin/env bash
# Makes the test clip: 64x48, 10 frames at 10 frames a second, five red then five blue, H.264
# in MP4 with the index at the front. Run from this folder; the result is committed.
set -euo pipefail
ffmpeg -v error -y \
  -f lavfi -i "color=c=red:s=64x48:r=10:d=0.5" \
  -f lavfi -i "color=c=blue:s=64x48:r=10:d=0.5" \
  -filter_complex "[0][1]concat=n=2:v=1[v]" -map "[v]" \
  -c:v libx264 -preset veryslow -pix_fmt yuv420p -g 10 -movflags +faststart -map_metadata -1 \
  -fflags +bitexact -flags:v +bitexact red-blue-64x48-10f.mp4
