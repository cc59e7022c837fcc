#!/usr/bin/env bash
# Every quoted include of corpus/, corpus/ui/, results/ and tools/ names a header of the
# file's own folder or of a folder below it: corpus/ <- corpus/ui/ <- results/, tools/
# <- mainwindow/.
set -u
cd "$(dirname "$0")/.."

below() {
  case "$1" in
  corpus) echo "corpus" ;;
  corpus/ui) echo "corpus/ui corpus" ;;
  results) echo "results corpus/ui corpus" ;;
  tools) echo "tools corpus/ui corpus" ;;
  esac
}

bad=0
for dir in corpus corpus/ui results tools; do
  for f in "$dir"/*.h "$dir"/*.cpp; do
    [ -e "$f" ] || continue
    while IFS= read -r inc; do
      found=0
      case "$inc" in
      *..* | /*) ;;
      *.moc) found=1 ;;
      *) for d in $(below "$dir"); do [ -e "$d/$inc" ] && found=1; done ;;
      esac
      if [ "$found" = 0 ]; then
        echo "$f: #include \"$inc\" reaches outside its folder and those below it"
        bad=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f")
  done
done
exit "$bad"
