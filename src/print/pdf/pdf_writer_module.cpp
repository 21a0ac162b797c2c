// The entry of the PDF writer's module; everything else in it stays hidden.
#include "print/pdf/pdf_writer_module.h"

#include "print/pdf/pdf_device.h"
#include "print/pdf/pdf_file_writer.h"

extern "C" __attribute__((visibility("default")))
const ori9::PdfWriterModule ori9_pdf_writer{ori9::WritePdfFile, ori9::PdfTextMeasure};
