#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder that stands after it in this list.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(common/{util,system,host,printer,storage} script container model gui screen hook)

status=0
for i in "${!layers[@]}"; do
  for upper in "${layers[@]:i+1}" sample tests; do
    if grep -rn "^#include \"$upper/" "${layers[i]}"; then
      echo "${layers[i]} must not include $upper" >&2
      status=1
    fi
  done
done
exit $status
