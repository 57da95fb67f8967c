#include "casemodel/pictures/MetadataToolsCls.h"

void TMetadataCls::SetFileName(const std::string& fileName)
{
    SourcePath = fileName;
    Name = SourcePath;
}
