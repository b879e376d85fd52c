#!/usr/bin/env bash
# Orders from the running program: starts a private CUPS server with a PDF
# queue as the default printer, starts a game, opens the USA order form from the
# menu while the game goes on falling, fills it by keyboard, saves Order.txt and
# prints on the queue, then reads the printed PDF back and compares it with the
# saved document line for line. The U.K. form is opened and printed as well.
# Usage: OrderOnCups.sh <program dir> <shot dir> <main caption> <first theme's caption>
# Exits 77 (skipped) when the machine cannot run a private CUPS server.
set -euo pipefail

source "$(dirname "$0")/lib.sh"
arguments program_dir shots caption theme_caption -- "$@"

skip() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "the private CUPS server must start as root to run its filters as the lp user"
id lp >/dev/null 2>&1 || skip "there is no lp user for the CUPS filters"
for tool in cupsd lpadmin lpstat cupsdisable cupsenable pdftotext pdftoppm pdffonts pdfinfo iconv Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh --test installs it)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || skip "the cups-pdf driver is missing"

chmod 755 "$work"
touch "$work/started"
cupsd_pid=""
job_user="tavro-order-$$"

cleanup_more() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null || true
  [ -n "$cupsd_pid" ] && wait "$cupsd_pid" 2>/dev/null || true
  # cups-pdf keeps its own copy of each job in its anonymous folder; ours go.
  find /var/spool/cups-pdf/ANONYMOUS -maxdepth 1 -name 'Order*-job_*.pdf' -newer "$work/started" \
    -delete 2>/dev/null || true
}
fail_more() { [ -f "$work/cups/log/error_log" ] && tail -20 "$work/cups/log/error_log"; }

# --- The private CUPS server: its own configuration, socket and spool. ---
cups=$work/cups
mkdir -p "$cups"/{root/ppd,spool,cache,state,log,tmp}
chown -R lp:lp "$cups/tmp" "$cups/cache"
cat >"$cups/cupsd.conf" <<CONF
Listen $cups/cups.sock
LogLevel debug
Browsing Off
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups/root
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
User lp
Group lp
Printcap $cups/printcap
CONF
cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" >"$work/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 100); do [ -S "$cups/cups.sock" ] && break; sleep 0.1; done
[ -S "$cups/cups.sock" ] || fail "the private CUPS server did not start: $(cat "$work/cupsd.out")"

export CUPS_SERVER=$cups/cups.sock
export HOME=$work/home
mkdir -p "$HOME"
unset PRINTER LPDEST
lpadmin -p pdf -E -v cups-pdf:/ -P "$ppd" || fail "lpadmin could not add the queue"
lpadmin -d pdf || fail "lpadmin could not make the queue the default"
[ "$(lpstat -d)" = "system default destination: pdf" ] || fail "the queue is not the default: $(lpstat -d)"

# --- The program on a private X server. ---
start_x
CUPS_USER=$job_user start_program "$program_dir"

keys() { for k in "$@"; do xdo key "$k"; sleep 0.05; done; }
typed() { xdo type --delay 20 "$1"; }
# Answers the message box titled $1 with Enter; prints its window id first.
answer() {
  local box
  box=$(wait_window "^$1\$") || fail "no message box \"$1\""
  shot "$2"
  point_at "$box"
  xdo key Return
  wait_gone "$box" || fail "the message box \"$1\" stayed open"
}

# A game falls behind the forms: New Game, the first theme, GO.
start_level "$caption" "$theme_caption"
point_at "$main" 20 200
xdo key Return
sleep 1

# --- The USA form, from the menu by its access keys. ---
point_at "$main" 20 200
xdo click 1
keys alt+p u
usa=$(wait_window "^Pellimar Software Game Order Form \(USA\)\$") || fail "Pellimar USA did not open the USA form"
# Out of the field's way, so the game can be seen going on behind it.
xdo windowmove "$usa" 380 330
sleep 0.3
shot behind-1
sleep 2
shot behind-2
field_origin
field="378x300+$FIELD_X+$FIELD_Y"
crop behind-1 "$field" "$work/field-1.png"
crop behind-2 "$field" "$work/field-2.png"
difference=$(compare -metric AE "$work/field-1.png" "$work/field-2.png" null: 2>&1 || true)
echo "field pixels changed behind the form: $difference"
[ "${difference%% *}" != "0" ] || fail "the game stopped falling behind the order form"

# Fill the form by keyboard, in its focus order: the name field has the focus.
point_at "$usa" 100 30
typed "Ruth Okafor"; keys Return
typed "210 Willow Street"; keys Return
typed "Springfield"; keys Tab
typed "MO"; keys Tab
typed "65801"; keys Tab
typed "(417) 555-0199"; keys Tab
keys Down Down   # from the check to the VISA option: the card fields open
keys Tab
typed "R. OKAFOR"; keys Tab
typed "4111 1111 1111 1111"; keys Tab
typed "07/98"; keys Tab Tab   # the disk option, then Money Order passed over to the e-mail
typed "ruth@example.com"
keys Tab Tab Tab Tab         # Discover passed over: Print to Printer, Print to File, Cancel, product 0
# Every product and the sales-tax switch between them: the order runs onto a second page.
keys space
for _ in $(seq 13); do keys Tab space; done
sleep 0.3
shot usa-filled

# Back from product 12 to Print to File.
for _ in $(seq 15); do keys shift+Tab; done
keys space
answer "Pellimar Software Catalog" usa-saved
saved="$program_copy/Order.txt"
[ -f "$saved" ] || fail "no Order.txt beside the program"
grep -q "Order Form  $(date +%m-%d-%y)" <(iconv -f WINDOWS-1252 -t UTF-8 "$saved") || fail "Order.txt is not dated today"

# Print to Printer: one step back from Cancel, which has the focus now.
keys shift+Tab shift+Tab space
for _ in $(seq 300); do
  ls "$cups/spool"/d*-001 >/dev/null 2>&1 && [ -z "$(lpstat -o pdf 2>/dev/null)" ] && break
  sleep 0.1
done
job=$(ls "$cups/spool"/d*-001 2>/dev/null | tail -1)
[ -n "$job" ] || fail "no print job reached the queue"
lpstat -W completed -o pdf >"$work/completed" 2>&1 || true
echo "jobs: $(cat "$work/completed")"
cp "$job" "$shots/usa-printed.pdf"
pdftoppm -png -r 60 -f 1 -l 1 "$job" "$shots/usa-printed-page"
pdffonts "$job" | tee "$work/fonts"
grep -qi "mono\|courier" "$work/fonts" || fail "the order was not printed in a fixed-pitch font"
pages=$(pdfinfo "$job" | awk '/^Pages:/ {print $2}')
echo "printed pages: $pages"
[ "$pages" -ge 2 ] || fail "the full USA order did not break onto a second page"

# The printed text against the saved document: the same non-empty lines, with the
# same indentation once the page's left margin is taken off. The text is read in
# physical layout at the pitch of the printed font (10 points, 0.6 em).
normal() {
  sed -e 's/\r$//' -e 's/\f//g' -e 's/[[:space:]]*$//' | grep -v '^$' |
    awk '{ lines[NR] = $0; match($0, /^ */); if (NR == 1 || RLENGTH < least) least = RLENGTH }
         END { for (i = 1; i <= NR; i++) print substr(lines[i], least + 1) }'
}
iconv -f WINDOWS-1252 -t UTF-8 "$saved" | normal >"$shots/usa-saved.txt"
pdftotext -fixed 6.02 "$job" - | normal >"$shots/usa-printed.txt"
diff "$shots/usa-saved.txt" "$shots/usa-printed.txt" || fail "the printed order differs from the saved one"
echo "USA: $(wc -l <"$shots/usa-printed.txt") printed lines match Order.txt"
grep -q "MO Sales Tax:  \$    19.50" "$shots/usa-printed.txt" || fail "the printed tax row is not 19.50"
grep -q "TOTAL:  \$   313.50" "$shots/usa-printed.txt" || fail "the printed total is not 313.50"

point_at "$usa" 100 30
keys space   # the focus is on Cancel, now "Exit"
wait_gone "$usa" || fail "Exit did not close the USA form"

# --- The U.K. form: one product, printed. ---
point_at "$main" 20 200
xdo click 1
keys alt+p k
uk=$(wait_window "^Pellimar Software Game Order Form \(U\.K\.\)\$") || fail "Pellimar U.K. did not open the U.K. form"
point_at "$uk" 100 30
typed "Zoe Ashworth"
for _ in $(seq 10); do keys Tab; done   # card fields and cheques passed over: product 0
keys space
sleep 0.3
shot uk-filled
for _ in $(seq 3); do keys shift+Tab; done   # Print to Printer
# A stopped printer is a failing printer: the buyer is told, nothing is sent.
cupsdisable pdf
keys space
answer "Unable To Print, Please Check Your Printer" uk-printer-stopped
[ "$(ls "$cups/spool"/d*-001 | wc -l)" -eq 1 ] || fail "a job went to the stopped printer"
cupsenable pdf
sleep 0.5
point_at "$uk" 100 30
keys space   # Print to Printer kept the focus
for _ in $(seq 300); do
  [ "$(ls "$cups/spool"/d*-001 | wc -l)" -ge 2 ] && [ -z "$(lpstat -o pdf 2>/dev/null)" ] && break
  sleep 0.1
done
ukjob=$(ls "$cups/spool"/d*-001 | tail -1)
[ "$ukjob" != "$job" ] || fail "the U.K. order was not printed"
pdftotext -fixed 6.02 "$ukjob" - >"$shots/uk-printed.txt"
grep -q "TOTAL:  £    13.75" "$shots/uk-printed.txt" || fail "the U.K. total is not £13.75"
grep -q "Zoe Ashworth" "$shots/uk-printed.txt" || fail "the buyer's name is not on the U.K. order"
keys space   # the focus is on Cancel, now "Exit"
wait_gone "$uk" || fail "Exit did not close the U.K. form"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
