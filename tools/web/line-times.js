// Runs a command and prints each line of its standard output with the time it arrived, in
// milliseconds from the start: "MS LINE". The last line is "MS exit STATUS". The native build
// runs under `stdbuf -oL` for its lines to come as they are written; node writes each line to
// a pipe at once. For timing a stretch of a run from the lines it prints on the way.
//
//   node tools/web/line-times.js COMMAND [ARGS...]
'use strict';
const { spawn } = require('child_process');

const [command, ...args] = process.argv.slice(2);
if (!command) {
  console.error('usage: node tools/web/line-times.js COMMAND [ARGS...]');
  process.exit(2);
}
const start = process.hrtime.bigint();
const ms = () => (Number(process.hrtime.bigint() - start) / 1e6).toFixed(3);
const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'] });
let pending = '';
child.stdout.setEncoding('utf8');
child.stdout.on('data', (chunk) => {
  const now = ms();
  const parts = (pending + chunk).split('\n');
  pending = parts.pop();
  for (const line of parts) process.stdout.write(`${now} ${line}\n`);
});
child.on('error', (e) => {
  console.error(`cannot run ${command}: ${e.message}`);
  process.exit(2);
});
child.on('close', (status) => {
  if (pending) process.stdout.write(`${ms()} ${pending}\n`);
  process.stdout.write(`${ms()} exit ${status}\n`);
});
