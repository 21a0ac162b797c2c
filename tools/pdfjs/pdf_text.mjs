// Prints the text of a PDF as Mozilla's pdf.js reads it (the text a Firefox user
// searches and copies): each page's items in order, a line break where pdf.js ends a line.
//   node pdf_text.mjs FILE.pdf
import { readFile } from "node:fs/promises";
import { getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";

const data = new Uint8Array(await readFile(process.argv[2]));
const pdf = await getDocument({ data, useSystemFonts: false, verbosity: 0 }).promise;
let out = "";
for (let number = 1; number <= pdf.numPages; ++number) {
    const page = await pdf.getPage(number);
    const content = await page.getTextContent();
    for (const item of content.items) {
        out += item.str + (item.hasEOL ? "\n" : "");
    }
    out += "\n\f";
}
process.stdout.write(out);
