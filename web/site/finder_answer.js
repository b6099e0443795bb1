// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's answer to a finder request (web/bridge/finder_answer.h), read
// into an object, and the rows as the window copies them.

function emptyAnswer() {
  return { faults: new Map(), status: null, message: "", wanted: 0, maxDeviation: null, chart: null, columns: [],
    sort: null, copyHeadings: [], sections: [], rows: [], csv: "" };
}

// The chart as the engine lays it out, from its first line "chartaxis" on:
// the axis' range and title, the band, the ticks with their texts, and the
// lines from top to bottom, each a section's heading or a bar (an index into
// `bars`, which stand in the order of the answer's rows).
function emptyChart(cells) {
  return { axisLow: Number(cells[1]), axisHigh: Number(cells[2]), axisTitle: cells[3], band: null, ticks: [],
    tickTexts: [], bars: [], lines: [] };
}

function readChartLine(chart, cells) {
  switch (cells[0]) {
    case "chartband":
      chart.band = { low: Number(cells[1]), high: Number(cells[2]) };
      break;
    case "charttick":
      chart.ticks.push(Number(cells[1]));
      chart.tickTexts.push(cells[2]);
      break;
    case "chartheading":
      chart.lines.push({ heading: cells[1] });
      break;
    default: // chartbar
      chart.lines.push({ bar: chart.bars.length });
      chart.bars.push({ low: Number(cells[1]), nominal: Number(cells[2]), high: Number(cells[3]),
        number: Number(cells[4]) });
      break;
  }
}

// The CSV, which ends the answer after a line "csv", and the lines before it.
function splitCsv(text, answer) {
  const csvAt = text.indexOf("\ncsv\n");
  if (text.startsWith("csv\n")) {
    answer.csv = text.slice(4);
    return "";
  }
  if (csvAt >= 0) {
    answer.csv = text.slice(csvAt + 5);
    return text.slice(0, csvAt);
  }
  return text;
}

function readRow(answer, cells) {
  const section = answer.sections[answer.sections.length - 1];
  const row = { parts: Number(cells[1]), cells: cells.slice(5), copy: [], index: answer.rows.length,
    number: section.rows.length + 1, section: answer.sections.length - 1, marked: false,
    bar: { low: Number(cells[2]), nominal: Number(cells[3]), high: Number(cells[4]) } };
  section.rows.push(row);
  answer.rows.push(row);
}

// One line of the answer, its cells split at the tabs, into `answer`.
function readLine(answer, cells) {
  if (cells[0] === "chartaxis") {
    answer.chart = emptyChart(cells);
    return;
  }
  if (cells[0].startsWith("chart") && cells[0] !== "chart") {
    readChartLine(answer.chart, cells);
    return;
  }
  switch (cells[0]) {
    case "fault":
      answer.faults.set(cells[1], cells[2]);
      break;
    case "status":
      answer.status = cells[1];
      break;
    case "chart":
      answer.wanted = Number(cells[1]);
      answer.maxDeviation = cells[2] === "" ? null : Number(cells[2]);
      break;
    case "message":
      answer.message = cells[1];
      break;
    case "column":
      answer.columns.push({ heading: cells[1], title: cells[2], number: cells[3] === "1", key: cells[4] ?? "",
        next: cells[5] ?? "asc", place: cells[6], fold: cells[7] ? Number(cells[7]) : null });
      break;
    case "sorted":
      answer.sort = { key: cells[1], direction: cells[2] };
      break;
    case "copyheadings":
      answer.copyHeadings = cells.slice(1);
      break;
    case "section":
      answer.sections.push({ parts: Number(cells[1]), heading: cells[2], note: "", rows: [] });
      break;
    case "mark":
      answer.rows[answer.rows.length - 1].marked = true;
      break;
    case "note":
      answer.sections[answer.sections.length - 1].note = cells[1];
      break;
    case "row":
      readRow(answer, cells);
      break;
    case "copy":
      answer.rows[answer.rows.length - 1].copy = cells.slice(1);
      break;
    default:
      break;
  }
}

// The answer as an object: faults (field name to reason), status, message,
// the chart's wanted value and max deviation, the chart's model (null
// without a result; emptyChart above), columns (each with its sort key and
// the direction a click sorts in), the order the rows stand in (sort: { key,
// direction }, null for the rank order), copy headings,
// sections with their rows (numbered within the section), all rows, CSV.
export function parseAnswer(text) {
  const answer = emptyAnswer();
  for (const line of splitCsv(text, answer).split("\n")) {
    readLine(answer, line.split("\t"));
  }
  return answer;
}

// The rows as the engine copies them (plain numbers in base units for a
// spreadsheet): the heading row, then the copied cells of each row,
// tab-separated, LF line ends, as the window copies them.
export function tabSeparatedRows(copyHeadings, rows) {
  let text = copyHeadings.join("\t") + "\n";
  for (const row of rows) {
    text += row.copy.join("\t") + "\n";
  }
  return text;
}
